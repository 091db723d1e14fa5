/*
 * Pins the compiled-in sign catalogue: each sign's title and eleven of its fields, letter for
 * letter; shape rules every record must keep; and two known irregularities. Records are read
 * through signCatalogue's indexing by TreeSign and turned into QString from their string_view
 * fields, so lengths are counted in UTF-16 units after UTF-8 decoding. The famous people and
 * characteristics fields are not pinned by value; the shape test bounds them instead.
 */
#include "core/SignCatalogue.h"

#include <QSet>
#include <QStringList>
#include <QTest>

using namespace zuduze;

// Lets TreeSign be a QTest data column.
Q_DECLARE_METATYPE(zuduze::TreeSign)

namespace {

// Uses data and size because a string_view need not end in a null; the length is cast to Qt's
// qsizetype.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Turns indices 0 to 12 into signs, which relies on the enumerators having the default values 0,
// 1, 2 and so on in declaration order.
QList<TreeSign> allSigns() {
    QList<TreeSign> signs;
    for (std::size_t i = 0; i < kTreeSignCount; ++i)
        signs.append(static_cast<TreeSign>(i));
    return signs;
}

} // namespace

class TestSignCatalogue : public QObject {
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void shapeOfEveryRecord();
    void knownIrregularities();
};

void TestSignCatalogue::values_data() {
    QTest::addColumn<TreeSign>("sign");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("values"); // RulingPlanet .. Polarity, in field order
    using S = TreeSign;
    // Each row pins the title and, in order, planet, deity, animal, ogham term, colour, month,
    // letter, gemstone, flower, class and polarity; the comparison is exact, so any change to a
    // catalogue string, down to spelling or spacing such as 'April/ May', needs the same change
    // here.
    QTest::newRow("Birch") << S::Birch << "The Birch Tree"
                           << QStringList{"Sun",
                                          "The warrior God - Lugh",
                                          "The White Stag which symbolizes ambition and ideals",
                                          "Beith",
                                          "White",
                                          "November",
                                          "B",
                                          "Rock Crystal",
                                          "Common Daisy",
                                          "Peasant",
                                          "Feminine"};
    // Titles and classes are pinned as the catalogue writes them, so 'Chieftian' and 'Chieftain'
    // both occur.
    QTest::newRow("Rowan") << S::Rowan << "The Rown Tree"
                           << QStringList{"Uranus",
                                          "The fertility goddess - Brigid",
                                          "The Dragon which symbolizes inspiration and creativity",
                                          "Luis",
                                          "Red/Grey",
                                          "December",
                                          "L",
                                          "Peridot",
                                          "Snowdrop",
                                          "Peasant",
                                          "Masculine"};
    QTest::newRow("Ash") << S::Ash << "The Ash Tree"
                         << QStringList{"Neptune",
                                        "The magician and the trickster god - Gwydion",
                                        "The Adder which symbolizes wisdom and energy",
                                        "Nion",
                                        "Green",
                                        "March",
                                        "N",
                                        "Coral",
                                        "Wood Anemone / Buttercup",
                                        "Chieftian",
                                        "Feminine"};
    QTest::newRow("Alder") << S::Alder << "The Alder Tree"
                           << QStringList{"Mars",
                                          "The god of the spiritual world - Bran, the Blessed",
                                          "The fox which symbolizes cunningness and skill",
                                          "Fern",
                                          "Crimson",
                                          "January",
                                          "F and V",
                                          "Ruby",
                                          "Broom",
                                          "Chieftian",
                                          "Masculine"};
    QTest::newRow("Willow") << S::Willow << "The Willow Tree"
                            << QStringList{
                                   "Moon",
                                   "The Moon goddess - Ceridwen",
                                   "The hare which symbolizes quick adoptions and adjustments",
                                   "Saille",
                                   "Any bright color",
                                   "February",
                                   "S",
                                   "Moonstone",
                                   "Primrose",
                                   "Peasant",
                                   "Feminine"};
    QTest::newRow("Hawthorn") << S::Hawthorn << "The Howthron Tree"
                              << QStringList{"Vulcan",
                                             "The summer flower goddess - Olwen",
                                             "The owl which symbolizes patience and wisdom",
                                             "Uath",
                                             "Purple",
                                             "April/ May",
                                             "H",
                                             "Topaz",
                                             "Wood Sorrel",
                                             "Peasant",
                                             "Masculine"};
    QTest::newRow("Oak") << S::Oak << "The Oak Tree"
                         << QStringList{"Jupiter",
                                        "The father of all Gods - Dagda",
                                        "The wren which symbolizes simplicity and wit",
                                        "Duir",
                                        "Black and dark brown",
                                        "May",
                                        "D",
                                        "Diamond",
                                        "Coltsfoot",
                                        "Chieftain",
                                        "Masculine"};
    QTest::newRow("Holly") << S::Holly << "The Holly Tree"
                           << QStringList{"Earth",
                                          "The smith god - Govannon",
                                          "The unicorn which symbolizes strength and purity",
                                          "Tinn",
                                          "Dark grey",
                                          "June",
                                          "T",
                                          "Red Carnelian",
                                          "Meadow - Sweet",
                                          "Peasant",
                                          "Feminine"};
    QTest::newRow("Hazel") << S::Hazel << "The Hazel Tree"
                           << QStringList{"Mercury",
                                          "The sea god and the god of disguise - Manannan Mac Lir",
                                          "The salmon which symbolizes inspiration",
                                          "Coll",
                                          "Brown",
                                          "July",
                                          "K and C",
                                          "Amethyst",
                                          "Vervain",
                                          "Chieftain",
                                          "Feminine"};
    QTest::newRow("Vine") << S::Vine << "The Vine Tree"
                          << QStringList{
                                 "Venus",
                                 "The god of light - Tuatha De Dannan",
                                 "The swan which symbolizes beauty and has a graceful nature",
                                 "Muin",
                                 "All multi-hued colors",
                                 "August",
                                 "M",
                                 "Emerald",
                                 "Valerian",
                                 "Chieftain",
                                 "Androgynous"};
    QTest::newRow("Ivy") << S::Ivy << "The Ivy Tree"
                         << QStringList{"Persephone",
                                        "The fairy god - Guinevere",
                                        "The butterfly which symbolizes colorful nature and faith",
                                        "Gort",
                                        "Sky blue",
                                        "September",
                                        "G",
                                        "Opal",
                                        "Woody Nightshade",
                                        "Chieftain",
                                        "Masculine"};
    QTest::newRow("Reed") << S::Reed << "The Reed Tree"
                          << QStringList{"Pluto",
                                         "The underworld god - Pwyll",
                                         "The hound dog which symbolizes loyalty and honor",
                                         "Ngetal",
                                         "Grass green",
                                         "October",
                                         "N and G",
                                         "Jasper",
                                         "Water Mint",
                                         "Shrub",
                                         "Feminine"};
    // Elder's lucky month is no calendar month name; it is pinned as written.
    QTest::newRow("Elder") << S::Elder << "The Elder Tree"
                           << QStringList{"Saturn",
                                          "The crown goddess - Cailleach Beara",
                                          "The hound dog which symbolizes loyalty and honor",
                                          "Ruis",
                                          "Red",
                                          "The month of Samhain",
                                          "R",
                                          "Jet or Black Amber",
                                          "Dandelion",
                                          "Shrub",
                                          "Masculine"};
}

void TestSignCatalogue::values() {
    QFETCH(TreeSign, sign);
    QFETCH(QString, title);
    QFETCH(QStringList, values);
    // signCatalogue's operator[] casts the sign to an index, so the record at a sign's position
    // must also name that sign, checked next.
    const SignRecord& record = signCatalogue[sign];
    QCOMPARE(toQString(record.title), title);
    QCOMPARE(record.sign, sign);
    // Read in the data rows' field order; a wrong order in either shows as a list mismatch.
    const QStringList actual{toQString(record.rulingPlanet), toQString(record.rulingDeity),
                             toQString(record.rulingAnimal), toQString(record.oghamTerm),
                             toQString(record.luckyColor),   toQString(record.luckyMonth),
                             toQString(record.luckyLetter),  toQString(record.luckyGemstone),
                             toQString(record.luckyFlower),  toQString(record.treeClass),
                             toQString(record.polarity)};
    QCOMPARE(actual, values);
}

void TestSignCatalogue::shapeOfEveryRecord() {
    // Collects titles to prove all thirteen differ, and tracks the longest characteristics text.
    QSet<QString> titles;
    qsizetype longest = 0;
    TreeSign longestSign = TreeSign::Birch;
    // Loops over every sign so each rule below applies to all thirteen records.
    for (TreeSign sign : allSigns()) {
        const SignRecord& record = signCatalogue[sign];
        const QString name = toQString(record.title);
        titles.insert(name);

        // Famous people are one string split at comma-space: Oak lists two, every other sign
        // three, with no final full stop and no blank or padded name.
        const QStringList people = toQString(record.famousPeople).split(QStringLiteral(", "));
        QCOMPARE(people.size(), sign == TreeSign::Oak ? 2 : 3);
        QVERIFY2(!record.famousPeople.ends_with('.'), qPrintable(name));
        // Comparing each name with its trimmed form rules out leading or trailing blanks, such as
        // a double space after a comma.
        for (const QString& person : people)
            QVERIFY2(!person.trimmed().isEmpty() && person == person.trimmed(), qPrintable(name));

        // Characteristics must be one line without tabs, and its length in UTF-16 units stays
        // within a band: 850 to 900 for Reed, 1030 to 1300 for the rest.
        const QString text = toQString(record.characteristics);
        QVERIFY2(!text.contains('\n') && !text.contains('\r') && !text.contains('\t'),
                 qPrintable(name));
        QVERIFY2(!text.contains('&'), qPrintable(name));
        if (sign == TreeSign::Reed) {
            QVERIFY2(text.size() >= 850 && text.size() <= 900, qPrintable(name));
        } else {
            QVERIFY2(text.size() >= 1030 && text.size() <= 1300, qPrintable(name));
        }
        // Strict greater-than keeps the first sign on a tie, so Holly must be strictly longer than
        // every earlier sign and no shorter than any later one.
        if (text.size() > longest) {
            longest = text.size();
            longestSign = sign;
        }
        // Values are shown as they stand: no markup or accelerator characters.
        for (std::string_view field :
             {record.title, record.rulingPlanet, record.rulingDeity, record.rulingAnimal,
              record.oghamTerm, record.luckyColor, record.luckyMonth, record.luckyLetter,
              record.luckyGemstone, record.luckyFlower, record.treeClass, record.polarity,
              record.famousPeople, record.characteristics}) {
            // Every field, names and long texts included, must be non-empty and free of '&' and
            // line feeds.
            QVERIFY2(!field.empty(), qPrintable(name));
            QVERIFY2(field.find('&') == std::string_view::npos, qPrintable(name));
            QVERIFY2(field.find('\n') == std::string_view::npos, qPrintable(name));
        }
    }
    // Thirteen distinct titles: a duplicated title would shrink the set.
    QCOMPARE(titles.size(), 13);
    QCOMPARE(longestSign, TreeSign::Holly);
}

void TestSignCatalogue::knownIrregularities() {
    // Reed and Elder share the same ruling animal text, pinned as an expected exception.
    QCOMPARE(signCatalogue[TreeSign::Reed].rulingAnimal,
             signCatalogue[TreeSign::Elder].rulingAnimal);
    int androgynous = 0;
    for (TreeSign sign : allSigns())
        androgynous += signCatalogue[sign].polarity == "Androgynous";
    QCOMPARE(androgynous, 1);
    QCOMPARE(signCatalogue[TreeSign::Vine].polarity, std::string_view("Androgynous"));
}

// Runs without a QApplication, since only constant data is checked.
QTEST_APPLESS_MAIN(TestSignCatalogue)
#include "tst_signcatalogue.moc"
