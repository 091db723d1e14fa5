/*
 * Checks rtfFromDocument in two ways: byte for byte on small documents built by makeDocument, and
 * by having LibreOffice and unrtf read its files back. readerOutput does the reading once. It
 * writes a stress document and the Oak report saved through ReportWindow's save button, then runs
 * both readers under one deadline. It caches their text and HTML in readings_ and keeps
 * reportText_ as the window showed it. Each reader slot calls readerOutput first, so the first one
 * pays for the readers, and an early failure is reported by all of them.
 */
#include "core/SignCatalogue.h"
#include "tests/support/Controls.h"
#include "tests/support/FakeServices.h"
#include "ui/report/RtfWriter.h"
#include "ui/windows/ReportWindow.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

using namespace zuduze;
using zuduze::test::FakeServices;

namespace {

// What a reader made of the files: its text per file, and LibreOffice's HTML per file, where
// bold and colour can be looked up.
struct Readings {
    // Set by the first step that could not write a file or run a reader; the maps may then be
    // partly filled, and the slots only report the failure.
    QString failure; // empty when every reader ran
    // Keyed by "stress" or "report", as are the other two maps.
    QMap<QString, QString> libreOfficeText;
    QMap<QString, QString> libreOfficeHtml;
    QMap<QString, QString> unrtfText;
};

// Runs a reader with no standard input and a private home, in a process group of its own so
// that a reader that hangs is killed with all its children. Empty on success, else why not.
QString runReader(const QString& name, const QStringList& arguments, const QString& home,
                  const QDeadlineTimer& deadline, QByteArray* output = nullptr) {
    // An empty path means the reader is not found on the search path, and the message says how to
    // install it rather than failing obscurely.
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return name + " is missing: run scripts/install-deps test";
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // With the null device as standard input, a reader that tries to read input gets end of file
    // instead of waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME points into the work folder, so each reader's per-user files land there and not in the
    // tester's home.
    environment.insert("HOME", home);
    process.setProcessEnvironment(environment);
#ifdef Q_OS_UNIX
    // Runs in the child before the program starts: setpgid(0, 0) makes it leader of a new group
    // whose id is its own pid, which the negative-pid kill below relies on.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
    process.start();
    // The deadline is shared by every reader run, so each one waits only for what the earlier ones
    // left of it.
    if (!process.waitForFinished(static_cast<int>(deadline.remainingTime()))) {
#ifdef Q_OS_UNIX
        if (process.processId() > 0)
            ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
#endif
        process.kill();
        // Waits up to ten seconds for the killed process to end before its error text is taken.
        process.waitForFinished(10'000);
        return name + " did not finish: " + process.errorString();
    }
    // A crash or a non-zero exit fails with the reader's error output; output is filled only on
    // success.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return name + " failed: " + QString::fromLocal8Bit(process.readAllStandardError());
    if (output)
        *output = process.readAllStandardOutput();
    return {};
}

QString readUtf8(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // A leading byte order mark is dropped so the text compares equal to expected text, which has
    // none.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// The document a reader's HTML describes, read by Qt's own HTML reader.
QString htmlToPlainText(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

struct Run {
    QString text;
    bool bold = false;
    QColor colour; // invalid: the default colour
};

// Each inner list is one paragraph of runs, and an empty list makes an empty paragraph. The
// document already has one block, so a block is inserted before every paragraph but the first,
// giving n paragraphs n blocks.
std::unique_ptr<QTextDocument> makeDocument(const QList<QList<Run>>& paragraphs) {
    auto document = std::make_unique<QTextDocument>();
    QFont font("Verdana");
    // 9.75 points is what the expected RTF in wholeFile writes as \fs20, twenty half-points.
    font.setPointSizeF(9.75);
    document->setDefaultFont(font);
    QTextCursor cursor(document.get());
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        for (const Run& run : paragraphs[i]) {
            QTextCharFormat format;
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            // An invalid colour leaves the foreground unset, and such a run adds nothing to the
            // colour table, as wholeFile and linkIsAField expect.
            if (run.colour.isValid())
                format.setForeground(run.colour);
            cursor.insertText(run.text, format);
        }
    }
    return document;
}

// In wholeFile, dark red is used first and becomes \cf1, and black becomes \cf2, after the table's
// empty first entry.
const QColor kDarkRed(128, 0, 0);
const QColor kBlack(0, 0, 0);

// Every escape the writer knows, in runs that switch bold and colour.
const QList<QList<Run>> kStressParagraphs = {
    {{"Braces {and} back\\slash:", true, kDarkRed},
     {"caf\u00e9, na\u00efve, \u00dcber", false, kBlack}},
    {},
    {{"Year:", true, kDarkRed}, {"2023 starts with a digit", false, kBlack}},
    {{"Euro \u20ac, \u201ccurly\u201d \u2018quotes\u2019, en \u2013 em \u2014 \u2026 \u2122 "
      "\u0152\u0153 \u0160\u0161 \u0178",
      false,
      {}}},
    {{"Beyond the plane: \U0001D11E and \U0001F600, not in 1252: \u0100 \u03a9 \u4e2d \ufb01",
      false, kBlack}},
    {{"}{ \\ end", false, {}}},
};
// kStressParagraphs as plain text: runs of a paragraph join with nothing between, paragraphs are
// joined by line feeds, and the empty paragraph is the blank second line.
const QString kStressText =
    "Braces {and} back\\slash:caf\u00e9, na\u00efve, \u00dcber\n"
    "\n"
    "Year:2023 starts with a digit\n"
    "Euro \u20ac, \u201ccurly\u201d \u2018quotes\u2019, en \u2013 em \u2014 \u2026 \u2122 "
    "\u0152\u0153 \u0160\u0161 \u0178\n"
    "Beyond the plane: \U0001D11E and \U0001F600, not in 1252: \u0100 \u03a9 \u4e2d \ufb01\n"
    "}{ \\ end";

} // namespace

// The readers are Linux programs: the Windows build's tests, run under Wine, have none, and the
// Linux build's tests read the same files.
#ifdef Q_OS_WIN
#define SKIP_WHERE_NO_READERS()                                                                    \
    QSKIP("LibreOffice and unrtf, which read the saved files back, are not there on Windows")
#else
// Elsewhere the macro expands to nothing and the reader slots run.
#define SKIP_WHERE_NO_READERS()
#endif

class TestRtfWriter : public QObject {
    Q_OBJECT
private slots:
    void wholeFile();
    void escapes_data();
    void escapes();
    void linkIsAField();

    void readersReadTheText_data();
    void readersReadTheText();
    void libreOfficeKeepsBoldAndColour_data();
    void libreOfficeKeepsBoldAndColour();
    void libreOfficeFollowsTheLink();

private:
    const Readings& readerOutput();

    // Holds both RTF files, the LibreOffice profile and the readers' output for the whole run of
    // the slots.
    QTemporaryDir work_;
    // Empty until readerOutput's first call, which fills it.
    std::optional<Readings> readings_;
    QString reportText_; // the report window's text, as saved
};

void TestRtfWriter::wholeFile() {
    const auto document = makeDocument({
        {{"Report Generated By https://x.example", false, {}}},
        {},
        {{"The Rulling Planet:", true, kDarkRed}, {"Jupiter", false, kBlack}},
    });
    QCOMPARE(rtfFromDocument(*document),
             QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                        "{\\fonttbl{\\f0\\fnil\\fcharset0 Verdana;}}\n"
                        "{\\colortbl;\\red128\\green0\\blue0;\\red0\\green0\\blue0;}\n"
                        "\\pard\\plain\\f0\\fs20\n"
                        "{\\f0\\fs20 Report Generated By https://x.example}\\par\n"
                        "\\par\n"
                        "{\\f0\\fs20\\b\\cf1 The Rulling Planet:}{\\f0\\fs20\\cf2 Jupiter}\\par\n"
                        "}\n"));
}

// A link is a hyperlink field, so that word processors show it as a link and carry it on.
void TestRtfWriter::linkIsAField() {
    auto document = makeDocument({{{"Report Generated By ", false, {}}}});
    QTextCursor cursor(document.get());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat link;
    link.setAnchor(true);
    // The quotes in the address come out as %22, so they cannot close the quoted string of the
    // field instruction.
    link.setAnchorHref("https://x.example/a?b=\"c\"");
    link.setFontUnderline(true);
    link.setForeground(QColor(0, 0, 255));
    cursor.insertText("x.example", link);
    // The first run has no colour, so blue is the colour table's only entry and the link's colour
    // is \cf1.
    QCOMPARE(rtfFromDocument(*document),
             QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                        "{\\fonttbl{\\f0\\fnil\\fcharset0 Verdana;}}\n"
                        "{\\colortbl;\\red0\\green0\\blue255;}\n"
                        "\\pard\\plain\\f0\\fs20\n"
                        "{\\f0\\fs20 Report Generated By }"
                        "{\\field{\\*\\fldinst{ HYPERLINK \"https://x.example/a?b=%22c%22\" }}"
                        "{\\fldrslt{\\f0\\fs20\\ul\\cf1 x.example}}}\\par\n"
                        "}\n"));
}

void TestRtfWriter::escapes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("rtf");

    QTest::newRow("backslash") << "a\\b" << QByteArray("a\\\\b");
    QTest::newRow("braces") << "{x}" << QByteArray("\\{x\\}");
    // The space after \fs20 ends the control word, so the digits are not read as part of its
    // number.
    QTest::newRow("digit after a control word") << "2023" << QByteArray("\\fs20 2023}");
    QTest::newRow("Latin-1 letter") << "\u00e9" << QByteArray("\\u233\\'e9");
    QTest::newRow("no-break space") << "\u00a0" << QByteArray("\\u160\\'a0");
    QTest::newRow("euro, 1252 only") << "\u20ac" << QByteArray("\\u8364\\'80");
    QTest::newRow("left quote, 1252 only") << "\u201c" << QByteArray("\\u8220\\'93");
    QTest::newRow("em dash, 1252 only") << "\u2014" << QByteArray("\\u8212\\'97");
    QTest::newRow("Y diaeresis, 1252 only") << "\u0178" << QByteArray("\\u376\\'9f");
    QTest::newRow("C1 control, not 1252") << "\u0081" << QByteArray("\\u129\\'3f");
    QTest::newRow("omega, not 1252") << "\u03a9" << QByteArray("\\u937\\'3f");
    // Code units above 32767 are written as signed 16-bit numbers: 0xFB01 is 64257, and 64257 -
    // 65536 gives -1279.
    QTest::newRow("above 32767, negative") << "\ufb01" << QByteArray("\\u-1279\\'3f");
    QTest::newRow("beyond the BMP, two units")
        << "\U0001D11E" << QByteArray("\\u-10188\\'3f\\u-8930\\'3f");
    QTest::newRow("tab") << "a\tb" << QByteArray("a\\tab b");
}

void TestRtfWriter::escapes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, rtf);
    const auto document = makeDocument({{{text, false, {}}}});
    const QByteArray written = rtfFromDocument(*document);
    QVERIFY2(written.contains(rtf), written.constData());
    // Every byte of the whole output must be below 0x80, so no reader has to guess how to decode
    // higher bytes.
    for (const char byte : written)
        QVERIFY2(static_cast<unsigned char>(byte) < 0x80, written.constData());
}

const Readings& TestRtfWriter::readerOutput() {
    // Only the first call does the work; every later call, even after a failure, returns the same
    // readings.
    if (readings_)
        return *readings_;
    readings_.emplace();
    Readings& readings = *readings_;
    const QString dir = work_.path();
    // LibreOffice's first start in a fresh profile takes a while; all readers together stay
    // within CTest's limit for the test, so that a reader that hangs is killed here, not left.
    const QDeadlineTimer deadline(100'000);

    const auto stress = makeDocument(kStressParagraphs);
    QFile stressFile(dir + "/stress.rtf");
    // A file that cannot be opened or written stops all reading, with the reason set for the
    // slots.
    if (!stressFile.open(QIODevice::WriteOnly) || stressFile.write(rtfFromDocument(*stress)) < 0) {
        readings.failure = "cannot write " + stressFile.fileName();
        return readings;
    }
    stressFile.close();

    // The report as the window saves it.
    {
        // The block scope destroys the window and its services before the readers start.
        FakeServices services;
        // FakeServices answers the window's save dialog with the queued file name, and the code
        // treats any message it records as a failed save.
        ReportWindow report(signCatalogue[TreeSign::Oak], services, nullptr);
        const test::ReportWindowControls controls(report);
        // Taken before saving, as the text the readers must give back for the report.
        reportText_ = controls.reportView->toPlainText();
        services.saveFileNames.push_back(dir + "/report.rtf");
        controls.saveButton->click();
        if (!services.messages.isEmpty()) {
            readings.failure = "saving failed: " + services.messages.first().text;
            return readings;
        }
    }

    const QStringList files{dir + "/stress.rtf", dir + "/report.rtf"};
    // Points LibreOffice at its own profile inside the work folder, given as a file URL.
    const QString profile = "-env:UserInstallation=" + QUrl::fromLocalFile(dir + "/lo").toString();
    // One soffice run per filter converts both files into lo-out, each under its own base name:
    // first UTF-8 text, then HTML.
    for (const QString& filter : {QString("txt:Text (encoded):UTF8"), QString("html")}) {
        const QStringList arguments =
            QStringList{profile, "--headless", "--norestore",  "--convert-to",
                        filter,  "--outdir",   dir + "/lo-out"} +
            files;
        readings.failure = runReader("soffice", arguments, dir, deadline);
        if (!readings.failure.isEmpty())
            return readings;
    }
    // unrtf runs once per file with HTML on standard output, which htmlToPlainText then turns into
    // text.
    for (const QString& name : {QString("stress"), QString("report")}) {
        readings.libreOfficeText[name] = readUtf8(dir + "/lo-out/" + name + ".txt");
        readings.libreOfficeHtml[name] = readUtf8(dir + "/lo-out/" + name + ".html");
        // unrtf's text output cuts characters to one byte; its HTML keeps them.
        QByteArray html;
        readings.failure =
            runReader("unrtf", {"--html", dir + "/" + name + ".rtf"}, dir, deadline, &html);
        if (!readings.failure.isEmpty())
            return readings;
        readings.unrtfText[name] = htmlToPlainText(QString::fromUtf8(html));
    }
    return readings;
}

void TestRtfWriter::readersReadTheText_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("libreOffice");

    for (const char* file : {"stress", "report"}) {
        QTest::addRow("%s, LibreOffice", file) << file << true;
        QTest::addRow("%s, unrtf", file) << file << false;
    }
}

void TestRtfWriter::readersReadTheText() {
    SKIP_WHERE_NO_READERS();
    QFETCH(QString, file);
    QFETCH(bool, libreOffice);
    const Readings& readings = readerOutput();
    QVERIFY2(readings.failure.isEmpty(), qPrintable(readings.failure));

    QString expected = file == "stress" ? kStressText : reportText_;
    // value gives an empty string for a file a reader did not produce, and that fails the
    // comparison below.
    QString read = (libreOffice ? readings.libreOfficeText : readings.unrtfText).value(file);
    if (libreOffice) {
        // One line per paragraph, each ended by a line feed.
        QVERIFY(read.endsWith('\n'));
        // Drops the line feed that ends the last paragraph, since expected has none.
        read.chop(1);
    } else {
        // Qt's reading of unrtf's HTML keeps a blank where a line break stood in its source, and
        // unrtf ends with a line break for the closing \par.
        read.replace("\n ", "\n");
        // Trailing blanks and line breaks are cut from both sides, so only the text in between is
        // compared.
        while (!read.isEmpty() && read.back().isSpace())
            read.chop(1);
        while (expected.endsWith('\n'))
            expected.chop(1);
    }
    QCOMPARE(read, expected);
}

void TestRtfWriter::libreOfficeKeepsBoldAndColour_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("stress: heading") << "stress"
                                     << "Braces {and} back\\slash:" << true << kDarkRed;
    QTest::newRow("stress: value") << "stress"
                                   << "caf\u00e9, na\u00efve, \u00dcber" << false << kBlack;
    QTest::newRow("stress: value after a digit") << "stress"
                                                 << "2023 starts" << false << kBlack;
    // Each heading of the Oak report must come out bold and dark red.
    const char* headings[] = {"The Rulling Planet:", "The Rulling Deity:",
                              "The Rulling Animal:", "Ogham Term:",
                              "Lucky Color :",       "Lucky Month :",
                              "Lucky Letter :",      "Lucky Gemstone :",
                              "Lucky Flower :",      "Class :",
                              "Polarity :",          "Some Famous People born under this Sign :",
                              "Characteristics :-"};
    for (const char* heading : headings)
        QTest::addRow("report: %s", heading) << "report" << heading << true << kDarkRed;
    QTest::newRow("report: planet") << "report"
                                    << "Jupiter" << false << kBlack;
    QTest::newRow("report: famous people") << "report"
                                           << "Anne Frank, Helen Keller" << false << kBlack;
    QTest::newRow("report: characteristics")
        << "report"
        << "The oak is the king of the forest" << false << kBlack;
    QTest::newRow("report: credit line") << "report"
                                         << "Report Generated By" << false << kBlack;
}

void TestRtfWriter::libreOfficeKeepsBoldAndColour() {
    SKIP_WHERE_NO_READERS();
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    const Readings& readings = readerOutput();
    QVERIFY2(readings.failure.isEmpty(), qPrintable(readings.failure));

    QTextDocument document;
    document.setHtml(readings.libreOfficeHtml.value(file));
    const QTextCursor found = document.find(text, 0, QTextDocument::FindCaseSensitively);
    QVERIFY2(!found.isNull(), qPrintable(text));
    // A cursor's charFormat is that of the character before its position, so positions
    // selectionStart + 1 to selectionEnd cover each character of the match.
    for (int position = found.selectionStart() + 1; position <= found.selectionEnd(); ++position) {
        QTextCursor at(&document);
        at.setPosition(position);
        const QTextCharFormat format = at.charFormat();
        // Any weight from Bold upward counts as bold.
        QCOMPARE(format.fontWeight() >= QFont::Bold, bold);
        QCOMPARE(format.foreground().color(), colour);
    }
}

// Both credit lines of the saved report lead to the maker's site in what LibreOffice makes of it.
// (unrtf makes no link of a field without losing the field's text; the text is what it reads.)
void TestRtfWriter::libreOfficeFollowsTheLink() {
    SKIP_WHERE_NO_READERS();
    const Readings& readings = readerOutput();
    QVERIFY2(readings.failure.isEmpty(), qPrintable(readings.failure));

    QTextDocument document;
    document.setHtml(readings.libreOfficeHtml.value("report"));
    const QString site = "https://www.orvath.example";
    QStringList links;
    // Searching from the previous match starts after it, so each occurrence of the address is met
    // once.
    for (QTextCursor found = document.find(site); !found.isNull();
         found = document.find(site, found)) {
        QTextCursor inside(&document);
        // The format just after the match's start is that of the match's first character, which
        // carries the anchor's href.
        inside.setPosition(found.selectionStart() + 1);
        links << inside.charFormat().anchorHref();
    }
    // LibreOffice writes the address with the slash of its empty path.
    QCOMPARE(links, (QStringList{site + "/", site + "/"}));
}

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
