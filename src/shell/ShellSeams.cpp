// Stand-in bodies of the seams in ShellSeams.h until the text table and sound modules replace
// them: a small reader of the otherData section of the chosen table, and silence.
#include "shell/ShellSeams.h"

#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "shell/DocumentClass.h"
#include "shell/screens/ScreenContext.h"

namespace {

pugi::xml_document& table() {
    static pugi::xml_document doc;
    return doc;
}

std::string fileFor(const std::string& lang) {
    static const std::pair<const char*, const char*> files[] = {
        {"en", "English"}, {"fr", "French"}, {"es", "Spanish"},    {"it", "Italian"},
        {"de", "German"},  {"pl", "Polish"}, {"pt", "Portuguese"}, {"tr", "Turkish"}};
    for (auto& [code, name] : files)
        if (lang == code) return std::string("Modivane_") + name + "Text.xml";
    return {};
}

bool loadFile(ScreenContext& context, const std::string& name) {
    if (!context.files) return false;
    auto bytes = context.files->readText(platform::Root::App, name);
    if (!bytes) {
        platform::logWarn("language table ", name, ": ", bytes.error());
        return false;
    }
    auto ok = table().load_string(bytes->c_str());
    if (!ok || !table().child("ModivaneText")) {
        platform::logWarn("language table ", name, " is not well-formed: ", ok.description());
        table().reset();
        return false;
    }
    return true;
}

}  // namespace

namespace shellseams {

void loadLanguageTable(ScreenContext& context) {
    std::string lang = context.device ? context.device->language() : "en";
    std::string file = fileFor(lang);
    if (file.empty()) lang = "en", file = fileFor("en");
    if (!loadFile(context, file) && lang != "en") {
        lang = "en";
        if (!loadFile(context, fileFor("en"))) platform::logError("language table ", fileFor("en"), " is bad too");
    }
    DocumentClass::lang = lang;
}

void buildCityTables() {}

std::string otherText(int record, const std::string& letter) {
    int n = 0;
    for (auto rec : table().child("ModivaneText").child("otherData").children("Record")) {
        if (n++ == record) return rec.child("Row").attribute(letter.c_str()).as_string();
    }
    return {};
}

void removeAllSounds() {}
void muteAllMusic() {}
void unMuteAllMusic() {}
void playSound(const std::string&, bool) {}

}  // namespace shellseams
