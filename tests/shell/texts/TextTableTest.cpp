// The language text table: which file a system language loads, the fallbacks when a file is
// missing or broken, and the rule that addresses a text by section, record and letter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/BuildInfo.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "shell/texts/TextTable.h"
#include "state/StateTestSupport.h"

namespace {

namespace fs = std::filesystem;

// An application folder of its own with storage beside it.
class TempDir {
  public:
    // dir_ is constructed before this body runs, although it is declared last, so app() and
    // storage() already have a path to build on.
    TempDir() {
        fs::create_directories(app());
        fs::create_directories(storage());
    }
    fs::path app() const { return dir_.path() / "app"; }
    fs::path storage() const { return dir_.path() / "storage"; }
    platform::Files files() const {
        return platform::Files(app().string(), storage().string(), storage().string());
    }
    void write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of the statement, so the whole text is
        // on disk before a loader reads it.
        std::ofstream(app() / name) << text;
    }

  private:
    statetest::TempDir dir_;
};

// The sink is a plain function with no state of its own, so the lines gather in a global.
std::vector<std::string> gLog;
void captureLog(platform::LogLevel, std::string_view line) {
    // The line arrives as a view, so it is copied to be readable after the logging call has
    // returned.
    gLog.emplace_back(line);
}

// Captures the log for one scope and must be created before the load it observes. Clearing the old
// lines keeps a case from passing on what an earlier case logged, and the destructor takes the
// sink out again, even when an ASSERT leaves the test early.
struct LogCapture {
    LogCapture() {
        gLog.clear();
        platform::setLogSink(captureLog);
    }
    ~LogCapture() { platform::setLogSink(nullptr); }
    bool mentions(const std::string& word) const {
        for (const auto& l : gLog)
            if (l.find(word) != std::string::npos) return true;
        return false;
    }
};

// The smallest table with a readable cell: other(0, "A") returns the tag, which tells the tests
// which file was loaded.
std::string table(const std::string& tag) {
    return "<T><otherData><Record><Row A=\"" + tag + "\"/></Record></otherData><Cities/></T>";
}

TEST(TextTableLanguages, SystemLanguagePicksFileAndLang) {
    struct Case {
        const char* system;
        const char* file;
        const char* lang;
    };
    // The language code has to match exactly: "FR" and "fr_FR" are not taken as "fr" and get
    // English, just like the unknown "ja" and the empty code.
    const Case cases[] = {
        {"en", "Modivane_EnglishText.xml", "en"},    {"fr", "Modivane_FrenchText.xml", "fr"},
        {"es", "Modivane_SpanishText.xml", "es"},    {"it", "Modivane_ItalianText.xml", "it"},
        {"de", "Modivane_GermanText.xml", "de"},     {"pl", "Modivane_PolishText.xml", "pl"},
        {"pt", "Modivane_PortugueseText.xml", "pt"}, {"tr", "Modivane_TurkishText.xml", "tr"},
        {"ja", "Modivane_EnglishText.xml", "en"},    {"", "Modivane_EnglishText.xml", "en"},
        {"FR", "Modivane_EnglishText.xml", "en"},    {"fr_FR", "Modivane_EnglishText.xml", "en"},
    };
    // The packaged tables of this build: each language loads its own file, any other loads English.
    platform::Files files(platform::build::kAppDir, "/nonexistent", "/nonexistent");
    const std::string englishTitle = loadTextTable("en", files).table.other(3, "B");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // The choice of file is checked by itself first; the load after it could also end in
        // English through the fallback, which the lang and file checks would then show.
        EXPECT_STREQ(languageFileFor(c.system).file, c.file);
        LoadedTextTable t = loadTextTable(c.system, files);
        EXPECT_EQ(t.lang, c.lang);
        EXPECT_EQ(t.file, c.file);
        ASSERT_FALSE(t.table.empty());
        // Cell A of record 0 is the same in all of the languages, so it shows that the table was
        // read but not which one. The title comparison below does that.
        EXPECT_EQ(t.table.other(0, "A"), "gameIntro");
        // The hub title is translated, so each language really read its own file.
        if (std::string(c.lang) != "en") {
            EXPECT_NE(t.table.other(3, "B"), englishTitle);
        }
    }
}

TEST(TextTableLanguages, BrokenOrMissingFileFallsBackToEnglish) {
    struct Case {
        const char* name;
        // Tells a file that is not there from one that is there but empty, as both cases have ""
        // for their text.
        bool writeFrench;
        const char* french;
    };
    const Case cases[] = {
        {"missing", false, ""},
        {"not well-formed", true, "<T><otherData><Record><Row A=\"fr\"/></otherData></T>"},
        {"empty file", true, ""},
        {"no root element", true, "<?xml version=\"1.0\"?><!-- nothing -->"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each pass, so that a French file written for one case is not found by
        // the next.
        TempDir dir;
        dir.write("Modivane_EnglishText.xml", table("english"));
        if (c.writeFrench) dir.write("Modivane_FrenchText.xml", c.french);
        platform::Files files = dir.files();
        LogCapture log;
        LoadedTextTable t = loadTextTable("fr", files);
        EXPECT_EQ(t.lang, "en");
        EXPECT_EQ(t.file, "Modivane_EnglishText.xml");
        EXPECT_EQ(t.table.other(0, "A"), "english");
        // The fallback supplies texts, so the log is the only sign here that the French file
        // failed, and it has to name that file.
        EXPECT_TRUE(log.mentions("Modivane_FrenchText.xml"));
    }
}

TEST(TextTableLanguages, EnglishBadTooGivesEmptyTextsAndNamesTheFile) {
    struct Case {
        const char* system;
        const char* english;  // nullptr: no English file
    };
    // With "fr" both the French file and the English fallback fail; "en" and "xx" go to the
    // English file at once. All four must end in the same state.
    const Case cases[] = {{"fr", nullptr}, {"fr", "<T><otherData>"}, {"en", nullptr}, {"xx", "not xml"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.system) + (c.english ? " broken" : " missing"));
        TempDir dir;
        if (c.english) dir.write("Modivane_EnglishText.xml", c.english);
        platform::Files files = dir.files();
        LogCapture log;
        LoadedTextTable t = loadTextTable(c.system, files);
        // The language still reads "en" when nothing was loaded. The empty file name and the empty
        // table are what show the failure.
        EXPECT_EQ(t.lang, "en");
        EXPECT_EQ(t.file, "");
        EXPECT_TRUE(t.table.empty());
        // Look-ups in an empty table give empty text, so callers need no check of their own before
        // reading.
        EXPECT_EQ(t.table.other(0, "A"), "");
        EXPECT_EQ(t.table.city(1, "B"), "");
        EXPECT_TRUE(log.mentions("Modivane_EnglishText.xml"));
    }
}

TEST(TextTableAddressing, RecordNumberAndLetterNameOneCell) {
    // Comments, whitespace and elements other than Record do not count as records; a Record
    // without a Row, a record past the end and a missing attribute all read as empty.
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<Anything>
  <otherData>
    <!-- 0 -->
    <Record><Row A="zero" B="Zero &amp; one" L="ell"/></Record>
    <Note A="not a record"/>
    <Record><Row A="one" B="Łódź ğüşiöç"/></Record>
    <Record/>
    <Record><Row A="three" AA="double"/><Row A="second row"/></Record>
  </otherData>
  <Cities>
    <Record><Row A="unused"/></Record>
    <Record><Row A="LA1" B="Ann"/></Record>
  </Cities>
</Anything>)";
    TextTable t;
    ASSERT_TRUE(t.parse(xml));
    struct Case {
        TextSection section;
        int record;
        const char* letter;
        const char* text;
    };
    // Counting in otherData starts at 0 and skips the comment and the Note, so "one" is record 1,
    // the Record without a Row is 2 and "three" is 3. Only the first Row of a record is read, and
    // the letter is the whole attribute name: "AA" is a column of its own.
    const Case cases[] = {
        {TextSection::otherData, 0, "A", "zero"},    {TextSection::otherData, 0, "B", "Zero & one"},
        {TextSection::otherData, 0, "L", "ell"},     {TextSection::otherData, 0, "C", ""},
        {TextSection::otherData, 1, "A", "one"},     {TextSection::otherData, 1, "B", "Łódź ğüşiöç"},
        {TextSection::otherData, 2, "A", ""},        {TextSection::otherData, 3, "A", "three"},
        {TextSection::otherData, 3, "AA", "double"}, {TextSection::otherData, 4, "A", ""},
        {TextSection::otherData, -1, "A", ""},       {TextSection::otherData, 0, "", ""},
        {TextSection::Cities, 0, "A", "unused"},     {TextSection::Cities, 1, "B", "Ann"},
        {TextSection::Cities, 1, "C", ""},           {TextSection::Cities, 2, "A", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.record) + c.letter);
        EXPECT_EQ(t.text(c.section, c.record, c.letter), c.text);
    }
    // The Record without a Row counts too; leaving it out would shift the numbers of the records
    // behind it.
    EXPECT_EQ(t.recordCount(TextSection::otherData), 4);
    EXPECT_EQ(t.recordCount(TextSection::Cities), 2);
}

TEST(TextTableAddressing, MissingSectionsAndFailedParseReadEmpty) {
    TextTable t;
    ASSERT_TRUE(t.parse("<Root/>"));
    // A well-formed document without sections still counts as loaded. Only a failed parse, or no
    // parse at all, makes empty() true.
    EXPECT_FALSE(t.empty());
    EXPECT_EQ(t.other(0, "A"), "");
    EXPECT_EQ(t.recordCount(TextSection::Cities), 0);

    // A failed parse leaves the table empty, not half-read, and says why.
    ASSERT_TRUE(t.parse(table("before")));
    std::string why;
    EXPECT_FALSE(t.parse("<Root><otherData>", &why));
    EXPECT_TRUE(t.empty());
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(t.other(0, "A"), "");
}

TEST(TextTableAddressing, CopiesShareTheParsedDocument) {
    TextTable a;
    ASSERT_TRUE(a.parse(table("shared")));
    TextTable b = a;
    // Replacing a only lets go of its own hold on the document; b still reads it.
    a = TextTable();
    EXPECT_EQ(b.other(0, "A"), "shared");
    EXPECT_EQ(a.other(0, "A"), "");
}

}  // namespace
