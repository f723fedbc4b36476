/*
 * Turns a language's XML into lists of row nodes, so that a text lookup is a bounds check and an
 * attribute read instead of a walk through the document. The nodes are handles into the parsed
 * document, so parse replaces the document and both lists together. loadTextTable chooses a file
 * by language code, reads and parses it, and tries the first entry of the language list when that
 * fails.
 */
#include "shell/texts/TextTable.h"

#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace {

const char* sectionName(TextSection section) {
    return section == TextSection::otherData ? "otherData" : "Cities";
}

std::shared_ptr<const std::vector<pugi::xml_node>> indexRows(const pugi::xml_node& root,
                                                             TextSection section) {
    auto rows = std::make_shared<std::vector<pugi::xml_node>>();
    // A record without a Row still adds a null node, so later records keep their numbers; reading
    // an attribute of a null node gives the empty text.
    for (pugi::xml_node r = root.child(sectionName(section)).child("Record"); r; r = r.next_sibling("Record"))
        rows->push_back(r.child("Row"));
    return rows;
}

}  // namespace

TextTable::TextTable() = default;

bool TextTable::parse(std::string_view xml, std::string* error) {
    // Dropping the old document and lists first means every failure below leaves an empty table.
    // Copies made earlier share ownership of the old document and keep reading it.
    doc_.reset();
    rows_[0].reset();
    rows_[1].reset();
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result res =
        doc->load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!res) {
        if (error) *error = std::string(res.description()) + " at byte " + std::to_string(res.offset);
        return false;
    }
    pugi::xml_node root = doc->document_element();
    if (!root) {
        if (error) *error = "no root element";
        return false;
    }
    // Slots 0 and 1 must follow the order of TextSection, because text() uses the enum value as
    // the index.
    rows_[0] = indexRows(root, TextSection::otherData);
    rows_[1] = indexRows(root, TextSection::Cities);
    doc_ = std::move(doc);
    return true;
}

std::string TextTable::text(TextSection section, int record, std::string_view letter) const {
    const auto& rows = rows_[static_cast<int>(section)];
    if (!rows || record < 0 || record >= static_cast<int>(rows->size())) return {};
    // pugixml wants a terminated name; letters are one or two characters.
    std::string name(letter);
    return (*rows)[record].attribute(name.c_str()).value();
}

int TextTable::recordCount(TextSection section) const {
    const auto& rows = rows_[static_cast<int>(section)];
    return rows ? static_cast<int>(rows->size()) : 0;
}

const std::vector<LanguageFile>& languageFiles() {
    static const std::vector<LanguageFile> files = {
        {"en", "Modivane_EnglishText.xml"},    {"fr", "Modivane_FrenchText.xml"},
        {"es", "Modivane_SpanishText.xml"},    {"it", "Modivane_ItalianText.xml"},
        {"de", "Modivane_GermanText.xml"},     {"pl", "Modivane_PolishText.xml"},
        {"pt", "Modivane_PortugueseText.xml"}, {"tr", "Modivane_TurkishText.xml"},
    };
    return files;
}

// Only an exact code matches: "fr" finds French, but "fr-CA" gets the English entry.
const LanguageFile& languageFileFor(std::string_view systemLang) {
    for (const LanguageFile& f : languageFiles())
        if (systemLang == f.code) return f;
    return languageFiles().front();
}

namespace {

bool readTable(platform::Files& files, const LanguageFile& lf, TextTable& table, std::string& why) {
    auto text = files.readText(platform::Root::App, lf.file, platform::FileKind::TextTable);
    if (!text) {
        why = text.error();
        return false;
    }
    return table.parse(*text, &why);
}

}  // namespace

LoadedTextTable loadTextTable(const std::string& systemLang, platform::Files& files) {
    LoadedTextTable out;
    const LanguageFile& wanted = languageFileFor(systemLang);
    const LanguageFile& english = languageFiles().front();
    std::string why;
    if (readTable(files, wanted, out.table, why)) {
        out.lang = wanted.code;
        out.file = wanted.file;
        return out;
    }
    out.lang = english.code;
    // Both references point into the same static list, so comparing addresses tells whether
    // English was already tried; if so, it isn't read a second time.
    if (&wanted != &english) {
        platform::logWarn("text table ", wanted.file, " unusable (", why, "); using ", english.file);
        if (readTable(files, english, out.table, why)) {
            out.file = english.file;
            return out;
        }
    }
    // Here why holds the reason of the last attempt, which was English on either path, and
    // out.file is still empty.
    platform::logError("text table ", english.file, " unusable (", why, "); the game runs without texts");
    return out;
}
