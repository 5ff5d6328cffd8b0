#include "app/search/queryfields.h"

#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>

#include "app/frame/mainform.h"
#include "app/widgets/ribbon.h"

bool KeyAllowed(TKeyFilter filter, QChar key) {
    const char16_t c = key.unicode();
    const bool control = c < 32;
    const bool digit = c >= u'0' && c <= u'9';
    switch (filter) {
    case TKeyFilter::None: return true;
    case TKeyFilter::Phone: return control || digit || c == u'+' || c == u'-' || c == u'?';
    case TKeyFilter::Digits: return control || digit;
    case TKeyFilter::Name:
        return c <= 32 || key.isLetterOrNumber() || c == u'\'' || c == u'*' || c == u'-' ||
               c == u'?';
    }
    return true;
}

TRibbonEditItem* QueryItem(const TfrmMain& window, const char* name) {
    return window.barRibbon->findChild<TRibbonEditItem*>(QLatin1String(name));
}

QLineEdit* QueryEdit(const TfrmMain& window, const char* name) {
    return qobject_cast<QLineEdit*>(QueryItem(window, name)->Editor());
}

QStringList LookupItems(const QLineEdit* edit) {
    const QCompleter* completer = edit->completer();
    const auto* model = completer ? qobject_cast<QStringListModel*>(completer->model()) : nullptr;
    return model ? model->stringList() : QStringList();
}

void SetLookupItems(QLineEdit* edit, const QStringList& items) {
    QCompleter* completer = edit->completer();
    if (completer == nullptr) {
        completer = new QCompleter(new QStringListModel(edit), edit);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setModelSorting(QCompleter::UnsortedModel);
        edit->setCompleter(completer);
    }
    qobject_cast<QStringListModel*>(completer->model())->setStringList(items);
}
