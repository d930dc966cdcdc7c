#pragma once
// Every message box and question of the system goes through one service, so
// tests can script the answers and read back every text shown.
#include <QString>
#include <QStringList>
#include <vector>

class QDialog;
class QWidget;

namespace platform {

enum class PromptIcon { None, Information, Warning, Error, Question };

// The standard buttons of a message dialog, in the order the dialog shows them.
enum class PromptButton { Yes, No, OK, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help };

class PromptService {
public:
    virtual ~PromptService() = default;
    // A box with one OK button.
    virtual void message(const QString &caption, const QString &text, PromptIcon icon) = 0;
    // A Yes/No box; true for Yes. defaultYes picks the button Enter presses.
    virtual bool question(const QString &caption, const QString &text, bool defaultYes,
                          PromptIcon icon = PromptIcon::Question) = 0;
    // A dialog of the standard buttons given whose push buttons, in the
    // dialog's order, take the captions one by one (buttons beyond the list
    // keep their standard captions). Gives the standard button pressed,
    // whatever its caption; Cancel when the dialog is closed by its title bar.
    // Enter presses OK, else Yes, else Retry; Esc Cancel, else No, else OK.
    virtual PromptButton buttons(const QString &text, PromptIcon icon, const std::vector<PromptButton> &standard,
                                 const QStringList &captions);
    // An input box of one line, the label above it, holding value at first:
    // true with the text typed in value, false (value unchanged) when cancelled.
    virtual bool input(const QString &caption, const QString &label, QString &value);
};

// The service in use; a message-box service unless a test installed another.
PromptService &prompt();
// Installs a service (not owned); nullptr restores the default one.
void setPromptService(PromptService *service);

// The standard error box of an uncaught failure.
void showErrorBox(const QString &text);

// Message-box implementation (Qt Widgets).
class WidgetPromptService : public PromptService {
public:
    void message(const QString &caption, const QString &text, PromptIcon icon) override;
    bool question(const QString &caption, const QString &text, bool defaultYes, PromptIcon icon) override;
    PromptButton buttons(const QString &text, PromptIcon icon, const std::vector<PromptButton> &standard,
                         const QStringList &captions) override;
    bool input(const QString &caption, const QString &label, QString &value) override;
};

// The dialog of PromptService::buttons, not yet shown: its result() after
// exec() is the PromptButton pressed (as an int). Each push button's object
// name is the standard button's ("Yes", "No", "OK" ...).
QDialog *makeButtonsDialog(const QString &text, PromptIcon icon, const std::vector<PromptButton> &standard,
                           const QStringList &captions, QWidget *owner = nullptr);

}

// Yes/No box captioned "Atenção"; Yes is the default. True for Yes.
bool PerguntaSimNao(const QString &mensagem);
