/*
 * Lets the import tests see a run from outside: the page logs its state at each message pump, and
 * the record reader turns a written file into strings that can be compared.
 */
#include "tests/app/importrun/importprobes.h"

#include "engine/datafile/datafile.h"
#include "engine/datafile/openbracket.h"

void RecordingWorkPage::ProcessMessages() {
    Shown.append(QString("%1 @ %2 / %3").arg(Label).arg(Position).arg(Range));
    // The state is logged before the cancel is set, so a run that obeys at once has the cancelling
    // call as its last entry. The count is 1 at the first call, so a cancelAt_ of 0 never matches.
    if (++calls_ == cancelAt_) cancelled_ = true;
}

TFieldMap FieldMap(std::initializer_list<std::pair<TImportTarget, int>> pairs) {
    TFieldMap map = EmptyFieldMap();
    for (const auto& [target, field] : pairs) map[target] = field;
    return map;
}

QStringList RecordLines(const QString& path) {
    const IPtr<TDataFile> file = TDataFile::CreateDataFile(path);
    file->EnsureLoaded();
    const TOpenBracket open(*file);
    QStringList lines;
    TPhoneRecord rec;
    for (int i = 0; i < file->RecordCount(); ++i) {
        file->ReadRecord(i, rec);
        QStringList parts;
        // The number prints as unsigned 32 bits, so a value of -5 shows as 4294967291.
        for (TRecordPart part : {rpPhone, rpLastName, rpFirstName, rpMiddleName, rpTown, rpStreet, rpBuilding,
                                 rpBuildingC, rpFlat, rpFlatC})
            parts.append(part == rpPhone ? QString::number(static_cast<std::uint32_t>(GetPartInt(rec, part)))
                                         : GetPartText(rec, part));
        lines.append(parts.join(u'|'));
    }
    return lines;
}
