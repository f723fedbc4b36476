#pragma once
// TextTable: the language text table of the run (DocumentClass::TipText). One XML document per
// language; its root holds the sections `otherData` (interface texts) and `Cities` (customer
// texts), each a list of `Record` elements whose one `Row` carries the texts in attributes named
// A, B, C ... A text is addressed by section, record number (position among the section's
// records, from 0) and letter; anything missing reads as the empty text, so a screen never has
// to test for it.
//
// loadTextTable picks the file by the system language and falls back to English when that file
// is missing or not well-formed; when English fails too the game goes on with an empty table.
// The start-up step calls it once; screens read texts through DocumentClass::TipText.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Files;
}
namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

enum class TextSection { otherData, Cities };

class TextTable {
  public:
    // The empty table: every text reads as the empty text.
    TextTable();

    // Parses the text of a table file. False (with the parser's reason in error) when it is not
    // well-formed XML or has no root element; the table is then left empty.
    bool parse(std::string_view xml, std::string* error = nullptr);

    // The text at section, record, letter ("L", or several letters for a table that runs past Z);
    // the empty text when the record or the attribute is absent.
    std::string text(TextSection section, int record, std::string_view letter) const;
    std::string other(int record, std::string_view letter) const {
        return text(TextSection::otherData, record, letter);
    }
    std::string city(int record, std::string_view letter) const {
        return text(TextSection::Cities, record, letter);
    }

    int recordCount(TextSection section) const;
    // True until a document was parsed (also after a failed parse).
    bool empty() const { return !doc_; }
    // The parsed document, for readers that walk it themselves; null when empty.
    const pugi::xml_document* document() const { return doc_.get(); }

  private:
    // Shared so that copies of the run's table are cheap and read the same document.
    std::shared_ptr<const pugi::xml_document> doc_;
    // The `Row` of each record, by record number, per section.
    std::shared_ptr<const std::vector<pugi::xml_node>> rows_[2];
};

// One language the game ships a table for.
struct LanguageFile {
    const char* code;  // system language code, also the `lang` it gives
    const char* file;  // file name in the application folder
};
// The eight languages; English first.
const std::vector<LanguageFile>& languageFiles();
// The entry for a system language code; English for any code not in the list.
const LanguageFile& languageFileFor(std::string_view systemLang);

// What the start-up step keeps: the table, the language code it stands for (DocumentClass::lang)
// and the file it came from (empty when none could be read).
struct LoadedTextTable {
    TextTable table;
    std::string lang;
    std::string file;
};

// Reads and parses the table for systemLang from the application folder of files. A missing or
// malformed file falls back to English with a log line; when English cannot be read either, the
// table is empty, `lang` is "en", and a log line names the file.
LoadedTextTable loadTextTable(const std::string& systemLang, platform::Files& files);
