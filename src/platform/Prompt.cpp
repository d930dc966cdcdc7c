/*
 * Shows messages, questions and input boxes through one replaceable service. Callers reach it by
 * prompt(), which gives the installed service or, without one, the widget implementation. That
 * implementation uses Qt's own boxes, except for the choice among standard buttons, which needs
 * its own dialog to control captions, Enter and Esc. There the number of a PromptButton serves as
 * the dialog's result code, so the enum's order ties together the button tables, the layout and
 * the answer.
 */
#include "Prompt.h"

#include "Desktop.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace platform {

namespace {
PromptService *g_service = nullptr;

QMessageBox::Icon boxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Both tables are indexed by the PromptButton number, so their entries must stay in the enum's
// order; the names become object names, the captions are what the user sees.
const char *const buttonNames[] = {"Yes", "No", "OK", "Cancel", "Abort", "Retry",
                                   "Ignore", "All", "NoToAll", "YesToAll", "Help"};
const char *const buttonCaptions[] = {"&Sim", "&Não", "OK", "Cancelar", "&Anular", "&Repetir",
                                      "&Ignorar", "&Todos", "N&ão para todos", "S&im para todos", "&Ajuda"};

// The dialog of PromptService::buttons: Esc presses its cancel button, the
// title bar gives Cancel.
class ButtonsDialog : public QDialog {
public:
    ButtonsDialog(QWidget *owner, PromptButton escape) : QDialog(owner), m_escape(escape) {}

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            done(int(m_escape));
            return;
        }
        QDialog::keyPressEvent(event);
    }
    // QDialog's own reject() would finish with 0, which is the number of Yes. Closing by the title
    // bar comes through here and gives Cancel, even when the dialog offers no Cancel button.
    void reject() override { done(int(PromptButton::Cancel)); }

private:
    PromptButton m_escape;
};

bool has(const std::vector<PromptButton> &set, PromptButton b)
{
    return std::find(set.begin(), set.end(), b) != set.end();
}

} // namespace

PromptButton PromptService::buttons(const QString &, PromptIcon, const std::vector<PromptButton> &, const QStringList &)
{
    return PromptButton::Cancel;
}

bool PromptService::input(const QString &, const QString &, QString &)
{
    // A service that does not override input() behaves as if the user had cancelled.
    return false;
}

QDialog *makeButtonsDialog(const QString &text, PromptIcon icon, const std::vector<PromptButton> &standard,
                           const QStringList &captions, QWidget *owner)
{
    const PromptButton escape = has(standard, PromptButton::Cancel) ? PromptButton::Cancel
                                : has(standard, PromptButton::No)   ? PromptButton::No
                                                                    : PromptButton::OK;
    // If none of the three is offered, Retry matches no button in the loop below and the dialog
    // has no default button.
    const PromptButton standardDefault = has(standard, PromptButton::OK)    ? PromptButton::OK
                                         : has(standard, PromptButton::Yes) ? PromptButton::Yes
                                                                            : PromptButton::Retry;
    auto *dialog = new ButtonsDialog(owner, escape);
    dialog->setWindowTitle(QCoreApplication::applicationName());
    auto *layout = new QVBoxLayout(dialog);
    auto *top = new QHBoxLayout;
    if (icon != PromptIcon::None) {
        auto *picture = new QLabel(dialog);
        const QStyle::StandardPixmap pixmap = icon == PromptIcon::Information ? QStyle::SP_MessageBoxInformation
                                              : icon == PromptIcon::Warning   ? QStyle::SP_MessageBoxWarning
                                              : icon == PromptIcon::Error     ? QStyle::SP_MessageBoxCritical
                                                                              : QStyle::SP_MessageBoxQuestion;
        const int size = dialog->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, dialog);
        picture->setPixmap(dialog->style()->standardIcon(pixmap, nullptr, dialog).pixmap(size, size));
        top->addWidget(picture, 0, Qt::AlignTop);
    }
    auto *label = new QLabel(text, dialog);
    label->setObjectName(QStringLiteral("Texto"));
    label->setWordWrap(true);
    top->addWidget(label, 1);
    layout->addLayout(top);
    auto *row = new QHBoxLayout;
    row->addStretch();
    // Counts the buttons shown, not the enum values passed: with Yes, No and Cancel and the
    // captions "Gravar" and "Descartar", Yes and No take those two and Cancel keeps "Cancelar".
    // The order of the standard list plays no part.
    int caption = 0;
    for (int b = 0; b <= int(PromptButton::Help); ++b) {
        const auto button = PromptButton(b);
        if (!has(standard, button))
            continue;
        auto *push = new QPushButton(caption < captions.size() ? captions[caption] : QString::fromUtf8(buttonCaptions[b]),
                                     dialog);
        ++caption;
        push->setObjectName(QString::fromLatin1(buttonNames[b]));
        // An auto-default button would answer Enter whenever it has the focus; switching that off
        // leaves Enter to the default button chosen above.
        push->setAutoDefault(false);
        if (button == standardDefault)
            push->setDefault(true);
        QObject::connect(push, &QPushButton::clicked, dialog, [dialog, button] { dialog->done(int(button)); });
        row->addWidget(push);
    }
    layout->addLayout(row);
    return dialog;
}

PromptService &prompt()
{
    static WidgetPromptService widgets;
    // The service is looked up at each call, so an installed one takes effect at once. It is not
    // owned and must stay alive until it is replaced.
    return g_service ? *g_service : widgets;
}

void setPromptService(PromptService *service)
{
    g_service = service;
}

void showErrorBox(const QString &text)
{
    const QString caption = QCoreApplication::applicationName().isEmpty()
                                ? QStringLiteral("Erro")
                                : QCoreApplication::applicationName();
    prompt().message(caption, text, PromptIcon::Error);
}

void WidgetPromptService::message(const QString &caption, const QString &text, PromptIcon icon)
{
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::Ok, dialogOwner());
    box.exec();
}

bool WidgetPromptService::question(const QString &caption, const QString &text, bool defaultYes, PromptIcon icon)
{
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::NoButton, dialogOwner());
    QPushButton *yes = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
    box.setDefaultButton(defaultYes ? yes : no);
    box.exec();
    // Comparing with the Yes button makes any other way out of the box count as No.
    return box.clickedButton() == yes;
}

bool WidgetPromptService::input(const QString &caption, const QString &label, QString &value)
{
    bool ok = false;
    // On cancel getText returns an empty string, so the result goes through a local and value is
    // overwritten only after OK.
    const QString typed = QInputDialog::getText(dialogOwner(), caption, label, QLineEdit::Normal, value, &ok);
    if (ok)
        value = typed;
    return ok;
}

PromptButton WidgetPromptService::buttons(const QString &text, PromptIcon icon, const std::vector<PromptButton> &standard,
                                          const QStringList &captions)
{
    // The dialog is deleted here after the answer is read, and does not wait for its owner to be
    // destroyed.
    std::unique_ptr<QDialog> dialog(makeButtonsDialog(text, icon, standard, captions, dialogOwner()));
    // The cast holds because the button clicks, Esc and reject() all finish with a PromptButton
    // number.
    return PromptButton(dialog->exec());
}

}

bool PerguntaSimNao(const QString &mensagem)
{
    return platform::prompt().question(QStringLiteral("Atenção"), mensagem, true, platform::PromptIcon::Question);
}
