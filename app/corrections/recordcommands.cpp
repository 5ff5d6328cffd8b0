#include "app/corrections/recordcommands.h"

#include "app/corrections/correctortabs.h"
#include "app/corrections/corrwizardform.h"
#include "app/frame/mainform.h"
#include "app/widgets/command.h"
#include "engine/corrections/corrector.h"

TRecordCommands::TRecordCommands(TfrmMain& window, TCorrectorTabs& tabs)
    : QObject(&window), window_(window), tabs_(tabs) {
    BindCommand(window.bbWizard, this, &TRecordCommands::bbWizardClick);
    UpdateCommands();
}

void TRecordCommands::UpdateCommands() { SetCommandEnabled(window_.bbWizard, !tabs_.Saving()); }

void TRecordCommands::bbWizardClick() {
    TfrmWizard wizard(&window_);
    if (wizard.exec() != QDialog::Accepted) return;
    TPhoneRecord condition;
    wizard.GetQuery(condition);
    TQuery query;
    InitQuery(condition, query);
    TPhoneRecord values;
    wizard.GetNewValues(values);
    for (int i = 0; i < wizard.DataFileCount(); ++i) {
        IPtr<IDataFile> file;
        wizard.GetDataFile(i, file);
        TCorrection& correction = NewCorrection(file, wizard.FKind);
        if (auto* deletion = dynamic_cast<TDeleteCorrection*>(&correction)) {
            deletion->Query = query;
        } else if (auto* update = dynamic_cast<TUpdateCorrection*>(&correction)) {
            update->Query = query;
            update->ChangedFields = wizard.GetChangedFields();
            update->NewValues = values;
        } else {
            static_cast<TAddCorrection&>(correction).Values = values;
        }
        tabs_.ShowCorrector(correction.Collection());
    }
}
