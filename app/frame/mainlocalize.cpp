// The captions of the main window in the language in effect.

#include <QAction>
#include "app/widgets/savetextfiledialog.h"
#include <QToolButton>

#include "app/frame/mainform.h"
#include "app/widgets/dialogfilter.h"
#include "app/widgets/ribbon.h"
#include "app/widgets/screentip.h"
#include "engine/records/records.h"
#include "engine/regions/regioncache.h"
#include "engine/language/resstrings.h"

namespace {

// One text of the window: the object, its property and the number of its string.
struct Caption {
    const char* object;
    const char* property;
    int id;
};

const Caption kCaptions[] = {
    {"TfrmMain", "windowTitle", 64586},
    {"dockCorrections", "windowTitle", 64587},
    {"dockInfo", "windowTitle", 64588},
    {"tabSearch", "caption", 64589},
    {"tabCodes", "caption", 64590},
    {"tabEdit", "caption", 64591},
    {"barCities", "caption", 64560},
    {"barName", "caption", 64561},
    {"barAddress", "caption", 64562},
    {"barSaveChanges", "caption", 64563},
    {"barEdit", "caption", 64564},
    {"barCodes", "caption", 64565},
    {"bbRegions", "caption", 64566},
    {"bbeditPhone", "caption", 64567},
    {"bbeditLastName", "caption", 64568},
    {"bbeditFirstName", "caption", 64569},
    {"bbeditMiddleName", "caption", 64570},
    {"bbeditTown", "caption", 64571},
    {"bbeditStreet", "caption", 64572},
    {"bbeditBuilding", "caption", 64573},
    {"bbeditBuildingC", "caption", 64574},
    {"bbeditFlat", "caption", 64575},
    {"bbcboxCountries", "caption", 64547},
    {"bbeditCode", "caption", 64548},
    {"bbClear", "text", 64545},
    {"bbFind", "text", 64546},
    {"bbFindCode", "text", 64546},
    {"bbCopy", "text", 64549},
    {"bbSelectAll", "text", 64550},
    {"bbSave", "text", 64551},
    {"bbSaveAll", "text", 64552},
    {"bbExport", "text", 64553},
    {"bbExportText", "text", 64554},
    {"bbExportText", "statusTip", 64558},
    {"bbExportDBF", "text", 64555},
    {"bbExportDBF", "statusTip", 64559},
    {"bbExportXML", "text", 64556},
    {"bbExportXML", "statusTip", 64528},
    {"bbImport", "text", 64557},
    {"bbExit", "text", 64529},
    {"bbAbout", "text", 64530},
    {"bbAddRecord", "text", 64533},
    {"bbDeleteRecord", "text", 64534},
    {"bbEditRecord", "text", 64535},
    {"bbDeleteAllRecords", "text", 64536},
    {"bbEditAllRecords", "text", 64537},
    {"bbWizard", "text", 64538},
    {"bbDeleteCorrection", "text", 64539},
    {"bbShowPhone", "text", 64602},
    {"bbShowLastName", "text", 64603},
    {"bbShowFirstName", "text", 64604},
    {"bbShowMiddleName", "text", 64605},
    {"bbShowStreet", "text", 64606},
    {"bbShowBuilding", "text", 64607},
    {"bbShowFlat", "text", 64577},
    {"bbShowFullPhone", "text", 64579},
    {"bbShowFullName", "text", 64581},
    {"bbShowCity", "text", 64583},
    {"bbShowCountry", "text", 64582},
    {"bbShowTown", "text", 64584},
    {"bbShowFullAddress", "text", 64585},
    {"bbShowAddress", "text", 64580},
    {"bbColumns", "text", 64524},
    {"bbColumns", "statusTip", 64525},
    {"bbColumns2", "text", 64524},
    {"bbSettings", "text", 64519},
    {"bbColor", "text", 64520},
    {"bbColor", "statusTip", 64521},
    {"bbFonts", "text", 64522},
    {"bbFonts", "statusTip", 64523},
    {"bbLanguage", "text", 64526},
    {"bbLanguage", "statusTip", 64527},
    {"bbCommonPlugins", "text", 64518},
    {"bbLabelExport", "text", 64540},
    {"bbLabelColor", "text", 64541},
    {"bbLabelCorrections", "text", 64542},
    {"bbLabelFonts", "text", 64543},
    {"bbLabelLanguage", "text", 64512},
    {"bbLabelPlugins", "text", 64513},
    {"bbLabelRecords", "text", 64514},
    {"bbLabelSave", "text", 64515},
    {"bbLabelSettings", "text", 64516},
    {"bbLabelTabs", "text", 64517},
    {"bbColorOffice2007", "text", 64496},
    {"bbColorBlue", "text", 64497},
    {"bbColorBlack", "text", 64498},
    {"bbColorSilver", "text", 64499},
    {"bbColorGreen", "text", 64500},
    {"bbColorPink", "text", 64501},
    {"bbFontResult", "text", 64502},
    {"bbFontInfo", "text", 64503},
    {"bbFontCorrections", "text", 64504},
    {"bbDefaultLanguage", "text", 64505},
    {"dlgExport", "windowTitle", 64510},
    {"pmApp", "extraPaneHeader", 64511},
};

// Screen tips: header and text.
struct Tip {
    const char* tip;
    int header;
    int text;
};

const Tip kTips[] = {
    {"tipCity", 64480, 64481},          {"tipPhone", 64482, 64483},
    {"tipClear", 64484, 64485},         {"tipFind", 64486, 64487},
    {"tipLastName", 64488, 64489},      {"tipFirstName", 64490, 64491},
    {"tipMiddleName", 64492, 64493},    {"tipTown", 64494, 64495},
    {"tipStreet", 64464, 64465},        {"tipBuilding", 64466, 64467},
    {"tipBuildingC", 64468, 64469},     {"tipFlat", 64470, 64471},
    {"tipSaveAll", 64472, 64473},       {"tipSaveResult", 64474, 64475},
    {"tipCopy", 64476, 64477},          {"tipSelectAll", 64478, 64479},
    {"tipSave", 64448, 64449},          {"tipAddRecord", 64450, 64451},
    {"tipEditRecord", 64452, 64453},    {"tipDeleteRecord", 64454, 64455},
    {"tipTarvelingdex", 64456, 64457},  {"tipWizard", 64458, 64459},
    {"tipEditAllRecords", 64460, 64461}, {"tipDeleteAllRecords", 64462, 64463},
    {"tipCountry", 64432, 64433},       {"tipCode", 64434, 64435},
    {"tipFindCode", 64436, 64437},      {"tipExportDBF", 64438, 64439},
    {"tipExportText", 64440, 64441},    {"tipExportXML", 64442, 64443},
    {"tipImport", 64446, 64447},        {"tipShowInfoWindow", 64444, 64445},
    {"tipColumnsMin", 64416, 64417},    {"tipColumnsFull", 64418, 64419},
    {"tipColumnsDetails", 64420, 64421}, {"tipColumnsAll", 64422, 64423},
};

// The record-part captions, in the order of the parts.
constexpr int kPartCaptionIds[kRecordPartCount] = {64602, 64603, 64604, 64605, 64606,
                                                  64607, 64576, 64577, 64584, 64578};

// The export dialog's filter: text, DBF, XML, all files, in this order in every language.
QString ExportFilter() {
    return ResStr(64506) + QStringLiteral(" (*.txt)|*.txt|") + ResStr(64507) +
           QStringLiteral(" (*.dbf)|*.dbf|") + ResStr(64508) + QStringLiteral(" (*.xml)|*.xml|") +
           ResStr(64509) + QStringLiteral(" (*.*)|*.*");
}

}  // namespace

void TfrmMain::Localize() {
    for (const Caption& caption : kCaptions) {
        const QLatin1String name(caption.object);
        QObject* target = name == objectName() ? this : findChild<QObject*>(name);
        Q_ASSERT_X(target, "TfrmMain::Localize", caption.object);
        target->setProperty(caption.property, ResStr(caption.id));
    }
    for (const Tip& tip : kTips) {
        auto* target = findChild<TScreenTip*>(QLatin1String(tip.tip));
        target->SetHeader(ResStr(tip.header));
        target->SetText(ResStr(tip.text));
    }
    auto* regions = findChild<TRibbonEditItem*>(QStringLiteral("bbRegions"));
    // An index past the list (left from before a reload) names no directory either.
    const IPtr<IRegion> current = FCurrentRegion != RegionCount() ? GetRegion(FCurrentRegion) : IPtr<IRegion>();
    static_cast<QToolButton*>(regions->Editor())
        ->setText(current ? current->GetDisplayName() : ResStr(64371));
    dlgExport->setNameFilters(DialogFilters(ExportFilter()));
    for (int part = 0; part < kRecordPartCount; ++part)
        PartCaptions[part] = ResStr(kPartCaptionIds[part]);
}
