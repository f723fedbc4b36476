// Checks the eight language text tables as the game loads them from the application folder:
// every text that a screen reads (text-references.json) is there in every language, the
// translations line up with English and fit their places, and the customer records agree with
// the career orders of the packaged database.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/core/BuildInfo.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kApp = platform::build::kAppDir;

const char* const kCityIds[12] = {"LA",     "PARIS", "MILAN",    "LONDON",   "BERLIN",   "BARCELONA",
                                  "SYDNEY", "TOKYO", "SHANGHAI", "CAPETOWN", "SAUPAULO", "NEWYORK"};

// A text cell: section, record number from 0, attribute letter. Absent when the record or the
// attribute is missing.
std::optional<std::string> cell(const pugi::xml_document& doc, const char* section, int record,
                                const std::string& letter) {
    pugi::xml_node s = doc.document_element().child(section);
    int n = 0;
    for (pugi::xml_node r = s.child("Record"); r; r = r.next_sibling("Record"), ++n) {
        if (n == record) {
            pugi::xml_attribute a = r.child("Row").attribute(letter.c_str());
            if (!a) return std::nullopt;
            return std::string(a.value());
        }
    }
    return std::nullopt;
}

int recordCount(const pugi::xml_document& doc, const char* section) {
    int n = 0;
    for (pugi::xml_node r = doc.document_element().child(section).child("Record"); r;
         r = r.next_sibling("Record"))
        ++n;
    return n;
}

bool blank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string trim(std::string s) {
    s.erase(0, s.find_first_not_of(" \t\r\n"));
    s.erase(s.find_last_not_of(" \t\r\n") + 1);
    return s;
}

// Characters as the player sees them (UTF-8 code points).
size_t glyphs(const std::string& s) {
    return static_cast<size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct Ref {
    const char* section;
    int record;
    std::string letter;
    std::string kind;
    std::vector<std::pair<int, std::string>> mentions;  // otherData captions the text must name
};

struct Tables {
    json refs;
    std::vector<Ref> cells;
    std::map<std::string, pugi::xml_document> docs;  // by language code
    std::map<std::string, std::string> files;
    std::string refsError;
    std::map<std::string, std::string> loadErrors;  // by language code, empty when loaded
};

Tables& tables() {
    static Tables t = [] {
        Tables t;
        std::ifstream in(kApp / "text-references.json");
        t.refs = json::parse(in, nullptr, false);
        if (t.refs.is_discarded()) {
            t.refsError = "text-references.json missing or unreadable";
            return t;
        }
        for (const auto& e : t.refs["otherData"]) {
            Ref r{"otherData",
                  e["record"].get<int>(),
                  e["letter"].get<std::string>(),
                  e["kind"].get<std::string>(),
                  {}};
            for (const auto& m : e.value("mentions", json::array()))
                r.mentions.emplace_back(m[0].get<int>(), m[1].get<std::string>());
            t.cells.push_back(r);
        }
        for (const auto& e : t.refs["Cities"]) {
            int first = e["records"][0].get<int>(), last = e["records"][1].get<int>();
            for (int rec = first; rec <= last; ++rec) {
                Ref r{"Cities", rec, e["letter"].get<std::string>(), e["kind"].get<std::string>(), {}};
                if (e.contains("mentions") && e["mentions"].contains(std::to_string(rec))) {
                    const auto& m = e["mentions"][std::to_string(rec)];
                    r.mentions.emplace_back(m[0].get<int>(), m[1].get<std::string>());
                }
                t.cells.push_back(r);
            }
        }
        for (const auto& [code, file] : t.refs["files"].items()) {
            t.files[code] = file.get<std::string>();
            pugi::xml_parse_result res = t.docs[code].load_file((kApp / file.get<std::string>()).c_str());
            t.loadErrors[code] = res ? "" : file.get<std::string>() + ": " + res.description();
        }
        return t;
    }();
    return t;
}

const std::vector<std::string> kLanguages = {"en", "fr", "es", "it", "de", "pl", "pt", "tr"};

// The languages a test needs, loaded; else the reason why not.
std::string loaded(std::initializer_list<std::string> codes) {
    Tables& t = tables();
    if (!t.refsError.empty()) return t.refsError;
    std::string why;
    for (const std::string& c : codes) why += t.loadErrors.count(c) ? t.loadErrors[c] : c + " not listed";
    return why;
}

class TextTable : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override { ASSERT_EQ(loaded({"en", GetParam()}), ""); }
    const pugi::xml_document& doc() { return tables().docs.at(GetParam()); }
    const pugi::xml_document& english() { return tables().docs.at("en"); }
    std::string text(const Ref& r) { return cell(doc(), r.section, r.record, r.letter).value_or(""); }
    std::string englishText(const Ref& r) {
        return cell(english(), r.section, r.record, r.letter).value_or("");
    }
};

std::string where(const Ref& r) {
    return std::string(r.section) + " " + std::to_string(r.record) + " " + r.letter;
}

TEST(TextReferences, NameEveryLanguageFileAndOnlyRealCells) {
    Tables& t = tables();
    ASSERT_EQ(t.refsError, "");
    std::set<std::string> codes;
    for (const auto& [code, file] : t.files) codes.insert(code);
    EXPECT_EQ(codes, std::set<std::string>(kLanguages.begin(), kLanguages.end()));
    std::set<std::string> seen;
    for (const Ref& r : t.cells) {
        EXPECT_TRUE(r.letter.size() == 1 && r.letter[0] >= 'A' && r.letter[0] <= 'Z') << where(r);
        EXPECT_TRUE(seen.insert(where(r)).second) << "listed twice: " << where(r);
    }
    // The customer records are 1 to 84; record 0 of the customers is never read.
    EXPECT_EQ(seen.count("Cities 0 A"), 0u);
    EXPECT_EQ(seen.count("Cities 84 I"), 1u);
}

TEST_P(TextTable, HoldsEveryReferencedText) {
    EXPECT_STREQ(doc().document_element().attribute("lang").value(), GetParam().c_str());
    std::vector<std::string> missing;
    for (const Ref& r : tables().cells) {
        std::optional<std::string> v = cell(doc(), r.section, r.record, r.letter);
        if (!v || blank(*v)) missing.push_back(where(r));
    }
    std::string first;
    for (size_t i = 0; i < std::min<size_t>(missing.size(), 20); ++i) first += missing[i] + "\n";
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts missing or empty, among them:\n" << first;
}

// Records are found by position, so a record dropped or added in one language shifts every text
// after it: each language must have the same records, tagged and ordered as in English.
TEST_P(TextTable, RecordsLineUpWithEnglish) {
    for (const char* section : {"otherData", "Cities"}) {
        int n = recordCount(english(), section);
        ASSERT_EQ(recordCount(doc(), section), n) << section;
        for (int rec = 0; rec < n; ++rec)
            EXPECT_EQ(cell(doc(), section, rec, "A"), cell(english(), section, rec, "A"))
                << section << " " << rec;
    }
    // Names and styles are the same in every language.
    for (const Ref& r : tables().cells) {
        if (r.kind == "name" || r.kind == "style") {
            EXPECT_EQ(text(r), englishText(r)) << where(r);
        }
    }
}

TEST_P(TextTable, IsATranslationOfEnglish) {
    if (GetParam() == "en") GTEST_SKIP() << "English is the reference";
    int messages = 0, copied = 0;
    for (const Ref& r : tables().cells) {
        if (r.kind != "message") continue;
        ++messages;
        if (text(r) == englishText(r)) {
            ++copied;
            EXPECT_NE(r.section, std::string("Cities")) << "customer text left in English: " << where(r);
        }
    }
    EXPECT_LT(copied * 20, messages) << copied << " of " << messages << " sentences are the English ones";
}

TEST_P(TextTable, TextsSuitTheirPlaces) {
    for (const Ref& r : tables().cells) {
        std::string v = text(r), en = englishText(r);
        if (v.empty()) continue;  // reported by HoldsEveryReferencedText
        // The texts carry no markup: plain fields would show it literally, and the customer texts,
        // which the tip popup and the order board show as formatted text, would lose it.
        EXPECT_EQ(v.find_first_of("<>"), std::string::npos) << where(r) << ": " << v;
        if (r.section == std::string("Cities")) {
            EXPECT_EQ(v.find('&'), std::string::npos) << where(r) << ": " << v;
        }
        if (r.kind == "caption") {
            size_t allowed = std::max<size_t>(12, glyphs(en) * 8 / 5);
            EXPECT_LE(glyphs(v), allowed) << "caption too long for its button: " << where(r) << ": " << v;
        } else if (r.kind == "message") {
            std::string t = trim(v);
            EXPECT_NE(std::string(".!?").find(t.back()), std::string::npos)
                << "not a complete sentence: " << where(r) << ": " << v;
        } else if (r.kind == "prefix") {
            EXPECT_EQ(v.back(), ' ') << "the value the code appends needs a blank before it: " << where(r);
        }
    }
}

// Tutorial pages and the guided customers' hints name buttons and tabs: they must use the
// captions those buttons show in the same language.
TEST_P(TextTable, NamesButtonsByTheirCaptions) {
    for (const Ref& r : tables().cells) {
        for (const auto& [rec, letter] : r.mentions) {
            std::string caption = cell(doc(), "otherData", rec, letter).value_or("");
            ASSERT_FALSE(caption.empty()) << where(r);
            EXPECT_NE(text(r).find(caption), std::string::npos)
                << where(r) << " should name \"" << caption << "\": " << text(r);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, TextTable, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return info.param; });

TEST(TextTables, PolishAndTurkishKeepTheirLetters) {
    ASSERT_EQ(loaded({"pl", "tr"}), "");
    auto uses = [](const pugi::xml_document& doc, const std::vector<std::string>& letters) {
        int found = 0;
        for (const Ref& r : tables().cells) {
            std::string v = cell(doc, r.section, r.record, r.letter).value_or("");
            for (const std::string& l : letters)
                if (v.find(l) != std::string::npos) ++found;
        }
        return found;
    };
    EXPECT_GT(uses(tables().docs.at("pl"), {"ą", "ć", "ę", "ł", "ń", "ś", "ź", "ż"}), 50);
    EXPECT_GT(uses(tables().docs.at("tr"), {"ç", "ğ", "ı", "İ", "ş", "ö", "ü"}), 50);
}

// One value of the packaged database: the last column of the last row, or nothing.
std::optional<std::string> query(sqlite3* db, const char* sql, const std::vector<std::string>& values) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return std::nullopt;
    for (size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_text(st, static_cast<int>(i + 1), values[i].c_str(), -1, SQLITE_TRANSIENT);
    std::optional<std::string> out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* v = sqlite3_column_text(st, sqlite3_column_count(st) - 1);
        out = v ? std::string(reinterpret_cast<const char*>(v)) : std::string();
    }
    sqlite3_finalize(st);
    return out;
}

// Customer record r is customer k of city c (r = 7 (c - 1) + k); its id and the wanted styles of its two
// orders (the style of each order's item1) must be those of the packaged database.
TEST(TextTables, CustomersAgreeWithTheCareerOrders) {
    ASSERT_EQ(loaded({"en"}), "");
    const pugi::xml_document& en = tables().docs.at("en");
    sqlite3* db = nullptr;
    fs::path dbFile = kApp / "modivane.db";
    ASSERT_TRUE(fs::exists(dbFile)) << dbFile;
    ASSERT_EQ(sqlite3_open_v2(dbFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const char* styleOf =
        "SELECT canvasType FROM orders WHERE custID = ? AND orderID = ? AND itemID = 'item1'";
    for (int c = 0; c < 12; ++c) {
        for (int k = 1; k <= 7; ++k) {
            int rec = 7 * c + k;
            std::string id = kCityIds[c] + std::to_string(k);
            EXPECT_EQ(cell(en, "Cities", rec, "A").value_or(""), id) << "customer record " << rec;
            EXPECT_EQ(query(db, "SELECT custID FROM customers WHERE custNum = ?", {std::to_string(rec)}), id);
            EXPECT_EQ(cell(en, "Cities", rec, "E").value_or(""),
                      trim(query(db, styleOf, {id, "ord1"}).value_or("")))
                << id << " ord1";
            EXPECT_EQ(cell(en, "Cities", rec, "I").value_or(""),
                      trim(query(db, styleOf, {id, "ord2"}).value_or("")))
                << id << " ord2";
        }
    }
    sqlite3_close(db);
}

}  // namespace
