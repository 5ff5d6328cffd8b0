#include "engine/language/uilanguage.h"

#include <QFileInfo>
#include <memory>

#include "engine/core/errors.h"
#include "engine/platform/languagebundle.h"
#include "engine/platform/programfolder.h"
#include "engine/platform/settingskey.h"
#include "engine/platform/systemlanguages.h"
#include "engine/language/resstrings.h"

namespace {

// String numbers from here to the end of the 16-bit range are stored 2000 lower in a language
// file.
constexpr int kFirstShiftedString = 65440;
constexpr int kStringShift = 2000;
constexpr int kStringNumberLimit = 65536;
// The translation buffer holds 4096 characters, the last one for the terminating null.
constexpr int kMaxStringLength = 4095;

struct UILanguageState {
    int ConfiguredLanguage = kAutomaticLanguage;
    std::unique_ptr<LanguageBundle> MUIModule;
    int CurrentLanguage = 0;
    LanguageCandidates Candidates;
};

UILanguageState& State() {
    static UILanguageState state;
    return state;
}

void FreeLanguageFile() {
    State().MUIModule.reset();
    State().CurrentLanguage = 0;
}

}  // namespace

QString LanguageFilePath(int langId) {
    return ProgramFolder() + QString::number(langId) + QLatin1Char('/') +
           QLatin1StringView(kProgramFileName) + QStringLiteral(".mui");
}

int ConfiguredLanguage() {
    return State().ConfiguredLanguage;
}

void InitUILanguageApi() {
    State().Candidates = SystemLanguageCandidates();
}

void ReadUILanguage() {
    const SettingsKey key(kTarvelingdexKey);
    State().ConfiguredLanguage =
        key.Exists() ? key.ReadInteger(QStringLiteral("UILanguage")).value_or(kAutomaticLanguage)
                     : kEnglishLanguage;
}

void TryLoadLanguage(int langId) {
    const QString path = LanguageFilePath(langId);
    if (!QFileInfo::exists(path))
        return;
    try {
        State().MUIModule = std::make_unique<LanguageBundle>(path);
        State().CurrentLanguage = langId;
    } catch (const TdxError& error) {
        qWarning("%s", qUtf8Printable(error.Message()));
        FreeLanguageFile();
    }
}

void ChooseLanguage() {
    UILanguageState& state = State();
    if (state.ConfiguredLanguage == kEnglishLanguage) {
        state.CurrentLanguage = kEnglishLanguage;
        return;
    }
    if (state.ConfiguredLanguage != kAutomaticLanguage)
        TryLoadLanguage(state.ConfiguredLanguage);
    for (const auto& candidate : state.Candidates) {
        if (state.MUIModule)
            break;
        if (candidate)
            TryLoadLanguage(*candidate);
    }
    if (state.CurrentLanguage == 0)
        state.CurrentLanguage = kEnglishLanguage;
}

void SetLanguage(int langId) {
    FreeLanguageFile();
    State().ConfiguredLanguage = langId;
    ChooseLanguage();
}

int GetCurrentLanguage() {
    return State().CurrentLanguage;
}

bool MUILoadResString(int id, QString& value) {
    const LanguageBundle* file = State().MUIModule.get();
    if (!file || id < 0 || id >= kStringNumberLimit)
        return false;
    const int stored = id >= kFirstShiftedString ? id - kStringShift : id;
    value = file->StoredString(stored).left(kMaxStringLength);
    return !value.isEmpty();
}

void StartUILanguage() {
    InitUILanguageApi();
    ReadUILanguage();
    ChooseLanguage();
    SetResStringHook(MUILoadResString);
}

void StopUILanguage() {
    FreeLanguageFile();
    State().CurrentLanguage = kEnglishLanguage;
}
