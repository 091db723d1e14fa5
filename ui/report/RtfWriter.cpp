#include "ui/report/RtfWriter.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <array>

namespace zuduze {
namespace {

// Windows-1252 bytes 0x80 to 0x9F, which are not Latin-1; 0 where the code page has none.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int Cp1252Byte(char16_t unit) {
    if (unit >= 0xA0 && unit <= 0xFF)
        return unit;
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] != 0 && kCp1252High[i] == unit)
            return 0x80 + static_cast<int>(i);
    }
    return '?';
}

void appendText(QByteArray& out, QStringView text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        switch (unit) {
        case u'\\':
            out += "\\\\";
            break;
        case u'{':
            out += "\\{";
            break;
        case u'}':
            out += "\\}";
            break;
        case u'\t':
            out += "\\tab ";
            break;
        case QChar::LineSeparator:
            out += "\\line ";
            break;
        default:
            if (unit >= 0x20 && unit < 0x7F) {
                out += static_cast<char>(unit);
            } else if (unit >= 0x80 && unit != QChar::ObjectReplacementCharacter) {
                // Each unit of a surrogate pair on its own, as Word writes them. \u takes a
                // signed 16-bit number.
                const int byte = Cp1252Byte(unit);
                out += "\\u";
                out += QByteArray::number(static_cast<int>(static_cast<qint16>(unit)));
                out += "\\'";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            }
            // Other control characters and the placeholders of images carry no text.
            break;
        }
    }
}

int halfPoints(const QFont& font) {
    qreal points = font.pointSizeF();
    if (points <= 0 && font.pixelSize() > 0)
        points = font.pixelSize() * 72.0 / 96.0;
    if (points <= 0)
        points = 12;
    return qRound(points * 2);
}

// Indices into the font and colour tables, in order of first use.
class Tables {
public:
    explicit Tables(const QString& defaultFamily) { fonts_.append(defaultFamily); }

    int fontIndex(const QString& family) {
        qsizetype index = fonts_.indexOf(family);
        if (index < 0) {
            fonts_.append(family);
            index = fonts_.size() - 1;
        }
        return static_cast<int>(index);
    }

    // 0 is the reader's automatic colour, so the first real colour is 1.
    int colourIndex(const QColor& colour) {
        const QRgb rgb = colour.rgb() & 0xFFFFFF;
        qsizetype index = colours_.indexOf(rgb);
        if (index < 0) {
            colours_.append(rgb);
            index = colours_.size() - 1;
        }
        return static_cast<int>(index) + 1;
    }

    QByteArray header() const {
        QByteArray out = "{\\fonttbl";
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            appendText(out, fonts_[i]);
            out += ";}";
        }
        out += "}\n{\\colortbl;";
        for (const QRgb rgb : colours_) {
            out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" +
                   QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) +
                   ';';
        }
        out += "}\n";
        return out;
    }

private:
    QStringList fonts_;
    QList<QRgb> colours_;
};

// One run as one group, so nothing has to be switched off after it. A link's run is the shown
// result of a hyperlink field, which readers turn into a link of their own.
void appendRun(QByteArray& out, Tables& tables, const QTextFragment& fragment,
               const QFont& defaultFont) {
    const QTextCharFormat format = fragment.charFormat();
    const QFont font = format.font().resolve(defaultFont);
    const bool link = format.isAnchor() && !format.anchorHref().isEmpty();
    if (link) {
        // Spaced inside the instruction as Word writes it; readers that cannot make a link of it
        // (unrtf) then show the result's text instead of a word of their own.
        out += "{\\field{\\*\\fldinst{ HYPERLINK \"";
        // A quote would end the field's argument; encoded, the address stays the same.
        appendText(out,
                   QString(format.anchorHref()).replace(QLatin1Char('"'), QStringLiteral("%22")));
        out += "\" }}{\\fldrslt";
    }

    out += "{\\f" + QByteArray::number(tables.fontIndex(font.family())) + "\\fs" +
           QByteArray::number(halfPoints(font));
    if (font.weight() > QFont::Medium)
        out += "\\b";
    if (font.italic())
        out += "\\i";
    if (font.underline())
        out += "\\ul";
    if (font.strikeOut())
        out += "\\strike";
    if (format.foreground().style() != Qt::NoBrush)
        out += "\\cf" + QByteArray::number(tables.colourIndex(format.foreground().color()));
    out += ' '; // ends the last control word, so a run that starts with a digit keeps it
    appendText(out, fragment.text());
    out += '}';
    if (link)
        out += "}}";
}

} // namespace

QByteArray rtfFromDocument(const QTextDocument& document) {
    const QFont defaultFont = document.defaultFont();
    Tables tables(defaultFont.family());

    QByteArray body = "\\pard\\plain\\f0\\fs" + QByteArray::number(halfPoints(defaultFont)) + '\n';
    // \par ends every paragraph, the last included: readers drop what follows the last \par when
    // it is empty, and would otherwise lose a report's closing empty lines.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (const QTextFragment fragment = it.fragment(); fragment.isValid())
                appendRun(body, tables, fragment, defaultFont);
        }
        body += "\\par\n";
    }

    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n" + tables.header() + body + "}\n";
}

} // namespace zuduze
