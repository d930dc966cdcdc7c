#include "UserAccessWindows.h"

#include "Handler.h"
#include "Prompt.h"
#include "UserAccess.h"
#include "UserAccessAdmin.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace platform {

using useraccess::Administration;
using useraccess::Right;
using useraccess::RightSet;
using useraccess::UserRow;

namespace {

constexpr int NameRole = Qt::UserRole;
constexpr int FormRole = Qt::UserRole + 1;
constexpr int IsRightRole = Qt::UserRole + 2;

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLineEdit *edit(const QString &name, QWidget *parent, bool password = false, int maxLength = 0)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    if (password)
        e->setEchoMode(QLineEdit::Password);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

// Lays out a form above "&OK" (default, runs confirm in the handler wrapper)
// and "&Cancelar" (rejects the dialog).
void formWithOkCancel(QDialog *dialog, QFormLayout *form, std::function<void()> confirm)
{
    auto *botoes = new QDialogButtonBox(dialog);
    auto *ok = button(QStringLiteral("btnOK"), QStringLiteral("&OK"), dialog);
    ok->setDefault(true);
    botoes->addButton(ok, QDialogButtonBox::AcceptRole);
    botoes->addButton(button(QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"), dialog),
                      QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addWidget(botoes);
    QObject::connect(ok, &QPushButton::clicked, dialog, [confirm = std::move(confirm)] { runHandler(confirm); });
    QObject::connect(botoes, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void fillProfiles(QComboBox *combo, UserAccess &access, int selected)
{
    combo->clear();
    combo->addItem(QStringLiteral("(nenhum)"), 0);
    for (const UserRow &p : access.store().profiles())
        combo->addItem(p.name, p.id);
    combo->setCurrentIndex(qMax(0, combo->findData(selected)));
}

} // namespace

// ------------------------------------------------------------------ RightsEditor

RightsEditor::RightsEditor(UserAccess &access, QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("Direitos"));
    setHeaderLabels({QStringLiteral("Direito"), QStringLiteral("Nome")});
    header()->setStretchLastSection(true);
    build(access);
    // The user reads captions; the names of menu items, windows and buttons
    // stay in the items' data.
    hideColumn(1);
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *, int column) {
        if (column == 0)
            m_modified = true;
    });
}

void RightsEditor::build(UserAccess &access)
{
    auto *menu = new QTreeWidgetItem(this, {QStringLiteral("Itens do menu")});
    QList<QTreeWidgetItem *> parents{menu};
    for (const MenuItemInfo &info : access.menuItems()) {
        const int depth = qMin<int>(info.depth, parents.size() - 1);
        auto *item = new QTreeWidgetItem(parents[depth], {info.caption, info.name});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        item->setData(0, NameRole, info.name);
        item->setData(0, FormRole, QString());
        item->setData(0, IsRightRole, true);
        parents.resize(depth + 1);
        parents << item;
    }
    auto *buttons = new QTreeWidgetItem(this, {QStringLiteral("Botões das janelas")});
    QTreeWidgetItem *group = nullptr;
    QString lastGroup;
    for (const ButtonGroup &g : UserAccess::declaredButtons()) {
        if (!group || g.group.compare(lastGroup, Qt::CaseInsensitive) != 0) {
            group = new QTreeWidgetItem(buttons, {g.group});
            group->setFlags(group->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            lastGroup = g.group;
        }
        auto *form = new QTreeWidgetItem(group, {g.title.trimmed().isEmpty() ? g.form : g.title.trimmed(), g.form});
        form->setFlags(form->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        for (const ButtonRight &b : g.buttons) {
            QString caption = b.caption;
            caption.remove(u'&');
            auto *item = new QTreeWidgetItem(form, {caption.isEmpty() ? b.name : caption, b.name});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
            item->setData(0, NameRole, b.name);
            item->setData(0, FormRole, g.form);
            item->setData(0, IsRightRole, true);
        }
    }
    expandAll();
    resizeColumnToContents(0);
}

QList<QTreeWidgetItem *> RightsEditor::rightItems() const
{
    QList<QTreeWidgetItem *> result;
    for (QTreeWidgetItemIterator it(const_cast<RightsEditor *>(this)); *it; ++it) {
        if ((*it)->data(0, IsRightRole).toBool())
            result << *it;
    }
    return result;
}

void RightsEditor::setRights(const RightSet &rights)
{
    for (QTreeWidgetItem *item : rightItems()) {
        const Right right{item->data(0, NameRole).toString(), item->data(0, FormRole).toString()};
        item->setCheckState(0, rights.count(right) ? Qt::Checked : Qt::Unchecked);
    }
    m_modified = false;
}

RightSet RightsEditor::rights() const
{
    RightSet result;
    for (QTreeWidgetItem *item : rightItems()) {
        if (item->checkState(0) == Qt::Checked)
            result.insert(Right{item->data(0, NameRole).toString(), item->data(0, FormRole).toString()});
    }
    return result;
}

void RightsEditor::setAll(bool checked)
{
    for (QTreeWidgetItem *item : rightItems())
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

QTreeWidgetItem *RightsEditor::itemFor(const Right &right) const
{
    for (QTreeWidgetItem *item : rightItems()) {
        if (Right{item->data(0, NameRole).toString(), item->data(0, FormRole).toString()} == right)
            return item;
    }
    return nullptr;
}

// ------------------------------------------------------------------ UsersWindow

UsersWindow::UsersWindow(UserAccess &access, QWidget *parent) : QDialog(parent), m_access(access)
{
    setObjectName(QStringLiteral("TUCContas"));
    setWindowTitle(QStringLiteral("Cadastro de Usuários"));
    m_table = new QTableWidget(0, 5, this);
    m_table->setObjectName(QStringLiteral("Usuarios"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Login"), QStringLiteral("Nome"), QStringLiteral("E-mail"),
                                        QStringLiteral("Perfil"), QStringLiteral("Situação")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();

    auto *incluir = button(QStringLiteral("btnIncluir"), QStringLiteral("&Incluir"), this);
    auto *alterar = button(QStringLiteral("btnAlterar"), QStringLiteral("&Alterar"), this);
    m_ativo = button(QStringLiteral("btnAtivo"), QStringLiteral("&Desativar"), this);
    auto *senha = button(QStringLiteral("btnSenha"), QStringLiteral("Definir &senha"), this);
    auto *direitos = button(QStringLiteral("btnDireitos"), QStringLiteral("D&ireitos próprios"), this);
    auto *fechar = button(QStringLiteral("btnFechar"), QStringLiteral("&Fechar"), this);
    auto *coluna = new QVBoxLayout;
    for (QPushButton *b : {incluir, alterar, m_ativo, senha, direitos})
        coluna->addWidget(b);
    coluna->addStretch();
    coluna->addWidget(fechar);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(coluna);
    resize(720, 400);

    connect(incluir, &QPushButton::clicked, this, [this] { runHandler([this] { this->incluir(); }); });
    connect(alterar, &QPushButton::clicked, this, [this] { runHandler([this] { this->alterar(); }); });
    connect(m_ativo, &QPushButton::clicked, this, [this] { runHandler([this] { alternaAtivo(); }); });
    connect(senha, &QPushButton::clicked, this, [this] { runHandler([this] { definirSenha(); }); });
    connect(direitos, &QPushButton::clicked, this, [this] { runHandler([this] { this->direitos(); }); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        const int row = m_table->currentRow();
        const bool inativo = row >= 0 && m_table->item(row, 4)->text() == QStringLiteral("Desativado");
        m_ativo->setText(inativo ? QStringLiteral("Rea&tivar") : QStringLiteral("&Desativar"));
    });
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this] { runHandler([this] { this->alterar(); }); });
    runHandler([this] { reload(); });
}

void UsersWindow::reload()
{
    const int keep = selectedId();
    std::map<int, QString> profiles;
    for (const UserRow &p : m_access.store().profiles())
        profiles[p.id] = p.name;
    const QList<UserRow> users = m_access.store().users();
    m_table->setRowCount(0);
    for (const UserRow &u : users) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        const QString perfil = u.profile == 0 ? QString()
                               : profiles.count(u.profile) ? profiles[u.profile]
                                                           : QString::number(u.profile);
        const QStringList cells{u.login, u.name, u.email, perfil,
                                u.inactive ? QStringLiteral("Desativado") : QStringLiteral("Ativo")};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setData(Qt::UserRole, u.id);
            m_table->setItem(row, c, item);
        }
    }
    m_table->resizeColumnsToContents();
    selectId(keep);
}

int UsersWindow::selectedId() const
{
    const int row = m_table->currentRow();
    return row < 0 || !m_table->item(row, 0) ? 0 : m_table->item(row, 0)->data(Qt::UserRole).toInt();
}

void UsersWindow::selectId(int id)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->item(row, 0)->data(Qt::UserRole).toInt() == id) {
            m_table->selectRow(row);
            return;
        }
    }
    if (m_table->rowCount() > 0 && id == 0)
        m_table->selectRow(0);
}

namespace {
int requireSelection(int id)
{
    if (id == 0) {
        prompt().message(QStringLiteral("Atenção"), QStringLiteral("Selecione um usuário."), PromptIcon::Warning);
        silentAbort();
    }
    return id;
}
}

void UsersWindow::incluir()
{
    UserEditDialog dialog(m_access, 0, this);
    if (dialog.exec() == QDialog::Accepted) {
        reload();
        selectId(dialog.id());
    }
}

void UsersWindow::alterar()
{
    UserEditDialog dialog(m_access, requireSelection(selectedId()), this);
    if (dialog.exec() == QDialog::Accepted)
        reload();
}

void UsersWindow::alternaAtivo()
{
    const int id = requireSelection(selectedId());
    const std::optional<UserRow> row = m_access.store().row(id);
    if (!row)
        return;
    Administration(m_access).setActive(id, row->inactive);
    reload();
}

void UsersWindow::definirSenha()
{
    SetPasswordDialog dialog(m_access, requireSelection(selectedId()), this);
    dialog.exec();
}

void UsersWindow::direitos()
{
    UserRightsDialog dialog(m_access, requireSelection(selectedId()), this);
    dialog.exec();
}

// ------------------------------------------------------------------ UserEditDialog

UserEditDialog::UserEditDialog(UserAccess &access, int id, QWidget *parent)
    : QDialog(parent), m_access(access), m_id(id)
{
    setObjectName(QStringLiteral("TUCUsuario"));
    setWindowTitle(id == 0 ? QStringLiteral("Incluir Usuário") : QStringLiteral("Alterar Usuário"));
    login = edit(QStringLiteral("Login"), this, false, 30);
    nome = edit(QStringLiteral("Nome"), this, false, 30);
    nomeCompleto = edit(QStringLiteral("NomeCompleto"), this, false, 100);
    email = edit(QStringLiteral("Email"), this, false, 150);
    perfil = new QComboBox(this);
    perfil->setObjectName(QStringLiteral("Perfil"));
    senha = edit(QStringLiteral("Senha"), this, true);
    confirmacao = edit(QStringLiteral("Confirmacao"), this, true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Login:"), login);
    form->addRow(QStringLiteral("Nome:"), nome);
    form->addRow(QStringLiteral("Nome completo:"), nomeCompleto);
    form->addRow(QStringLiteral("E-mail:"), email);
    form->addRow(QStringLiteral("Perfil:"), perfil);
    if (id == 0) {
        form->addRow(QStringLiteral("Senha:"), senha);
        form->addRow(QStringLiteral("Confirmação:"), confirmacao);
    } else {
        senha->hide();
        confirmacao->hide();
    }
    formWithOkCancel(this, form, [this] { confirma(); });

    int profileId = 0;
    if (id != 0) {
        if (const std::optional<UserRow> row = access.store().row(id)) {
            login->setText(row->login);
            nome->setText(row->name);
            nomeCompleto->setText(row->fullName);
            email->setText(row->email);
            profileId = row->profile;
            if (UserAccess::isAdministratorLogin(row->login)) {
                login->setReadOnly(true);
                perfil->setEnabled(false);
            }
        }
    }
    fillProfiles(perfil, access, profileId);
}

void UserEditDialog::confirma()
{
    UserRow row;
    row.id = m_id;
    row.login = login->text();
    row.name = nome->text();
    row.fullName = nomeCompleto->text();
    row.email = email->text();
    row.profile = perfil->currentData().toInt();
    Administration admin(m_access);
    if (m_id == 0)
        m_id = admin.createUser(row, senha->text(), confirmacao->text());
    else
        admin.updateUser(row);
    accept();
}

// ------------------------------------------------------------------ SetPasswordDialog

SetPasswordDialog::SetPasswordDialog(UserAccess &access, int id, QWidget *parent)
    : QDialog(parent), m_access(access), m_id(id)
{
    setObjectName(QStringLiteral("TUCDefineSenha"));
    const std::optional<UserRow> row = access.store().row(id);
    setWindowTitle(QStringLiteral("Definir Senha - %1").arg(row ? row->login : QString()));
    senha = edit(QStringLiteral("Senha"), this, true);
    confirmacao = edit(QStringLiteral("Confirmacao"), this, true);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Nova senha:"), senha);
    form->addRow(QStringLiteral("Confirmação:"), confirmacao);
    formWithOkCancel(this, form, [this] { confirma(); });
}

void SetPasswordDialog::confirma()
{
    Administration(m_access).setPassword(m_id, senha->text(), confirmacao->text());
    prompt().message(QStringLiteral("Informação"), QStringLiteral("Senha definida."), PromptIcon::Information);
    accept();
}

// ------------------------------------------------------------------ UserRightsDialog

UserRightsDialog::UserRightsDialog(UserAccess &access, int id, QWidget *parent)
    : QDialog(parent), m_access(access), m_id(id)
{
    setObjectName(QStringLiteral("TUCDireitosUsuario"));
    const std::optional<UserRow> row = access.store().row(id);
    setWindowTitle(QStringLiteral("Direitos próprios do usuário %1").arg(row ? row->login : QString()));
    editor = new RightsEditor(access, this);
    editor->setRights(access.store().rights(id));
    auto *nota = new QLabel(QStringLiteral("O usuário tem também os direitos do seu perfil."), this);
    auto *salvar = button(QStringLiteral("btnSalvar"), QStringLiteral("&Salvar"), this);
    auto *fechar = button(QStringLiteral("btnFechar"), QStringLiteral("&Fechar"), this);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(salvar);
    botoes->addWidget(fechar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(nota);
    layout->addWidget(editor, 1);
    layout->addLayout(botoes);
    resize(560, 520);
    connect(salvar, &QPushButton::clicked, this, [this] { runHandler([this] { salva(); }); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
}

void UserRightsDialog::salva()
{
    Administration(m_access).saveRights(m_id, editor->rights());
    editor->setModified(false);
    accept();
}

// ------------------------------------------------------------------ ProfilesWindow

ProfilesWindow::ProfilesWindow(UserAccess &access, QWidget *parent) : QDialog(parent), m_access(access)
{
    setObjectName(QStringLiteral("TUCGrupos"));
    setWindowTitle(QStringLiteral("Perfis de Usuários"));
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("Perfis"));
    nome = edit(QStringLiteral("NomePerfil"), this, false, 30);
    auto *incluir = button(QStringLiteral("btnIncluir"), QStringLiteral("&Incluir"), this);
    auto *renomear = button(QStringLiteral("btnRenomear"), QStringLiteral("&Renomear"), this);
    auto *excluir = button(QStringLiteral("btnExcluir"), QStringLiteral("&Excluir"), this);
    editor = new RightsEditor(access, this);
    auto *marcar = button(QStringLiteral("btnMarcar"), QStringLiteral("&Marcar todos"), this);
    auto *desmarcar = button(QStringLiteral("btnDesmarcar"), QStringLiteral("&Desmarcar todos"), this);
    auto *salvar = button(QStringLiteral("btnSalvar"), QStringLiteral("&Salvar direitos"), this);
    auto *fechar = button(QStringLiteral("btnFechar"), QStringLiteral("&Fechar"), this);

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(QStringLiteral("Perfis:"), this));
    esquerda->addWidget(m_lista, 1);
    esquerda->addWidget(new QLabel(QStringLiteral("Nome do perfil:"), this));
    esquerda->addWidget(nome);
    auto *acoes = new QHBoxLayout;
    acoes->addWidget(incluir);
    acoes->addWidget(renomear);
    acoes->addWidget(excluir);
    esquerda->addLayout(acoes);
    auto *direita = new QVBoxLayout;
    direita->addWidget(new QLabel(QStringLiteral("Direitos do perfil:"), this));
    direita->addWidget(editor, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(marcar);
    botoes->addWidget(desmarcar);
    botoes->addStretch();
    botoes->addWidget(salvar);
    botoes->addWidget(fechar);
    direita->addLayout(botoes);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(esquerda, 1);
    layout->addLayout(direita, 2);
    resize(820, 540);

    connect(incluir, &QPushButton::clicked, this, [this] { runHandler([this] { this->incluir(); }); });
    connect(renomear, &QPushButton::clicked, this, [this] { runHandler([this] { this->renomear(); }); });
    connect(excluir, &QPushButton::clicked, this, [this] { runHandler([this] { this->excluir(); }); });
    connect(salvar, &QPushButton::clicked, this, [this] { runHandler([this] { salvaDireitos(); }); });
    connect(marcar, &QPushButton::clicked, this, [this] { editor->setAll(true); });
    connect(desmarcar, &QPushButton::clicked, this, [this] { editor->setAll(false); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_lista, &QListWidget::currentItemChanged, this, [this] { runHandler([this] { selecionou(); }); });
    runHandler([this] { reload(); });
}

void ProfilesWindow::reload()
{
    const int keep = selectedId();
    const QSignalBlocker block(m_lista);
    m_lista->clear();
    for (const UserRow &p : m_access.store().profiles()) {
        auto *item = new QListWidgetItem(p.name, m_lista);
        item->setData(Qt::UserRole, p.id);
    }
    selectId(keep);
}

int ProfilesWindow::selectedId() const
{
    const QListWidgetItem *item = m_lista->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void ProfilesWindow::selectId(int id)
{
    for (int i = 0; i < m_lista->count(); ++i) {
        if (m_lista->item(i)->data(Qt::UserRole).toInt() == id) {
            m_lista->setCurrentRow(i);
            selecionou();
            return;
        }
    }
    if (m_lista->count() > 0 && m_lista->currentRow() < 0)
        m_lista->setCurrentRow(0);
    selecionou();
}

void ProfilesWindow::selecionou()
{
    const int id = selectedId();
    if (id == m_mostrado)
        return;
    if (m_mostrado != 0 && editor->isModified()
        && prompt().question(QStringLiteral("Confirmação"),
                             QStringLiteral("Salvar as alterações dos direitos do perfil?"), true)) {
        Administration(m_access).saveRights(m_mostrado, editor->rights());
    }
    m_mostrado = id;
    editor->setEnabled(id != 0);
    editor->setRights(id == 0 ? RightSet() : m_access.store().rights(id));
    if (const QListWidgetItem *item = m_lista->currentItem())
        nome->setText(item->text());
}

void ProfilesWindow::incluir()
{
    const int id = Administration(m_access).createProfile(nome->text());
    reload();
    selectId(id);
}

void ProfilesWindow::renomear()
{
    const int id = selectedId();
    if (id == 0) {
        prompt().message(QStringLiteral("Atenção"), QStringLiteral("Selecione um perfil."), PromptIcon::Warning);
        return;
    }
    Administration(m_access).renameProfile(id, nome->text());
    reload();
}

void ProfilesWindow::excluir()
{
    const int id = selectedId();
    if (id == 0) {
        prompt().message(QStringLiteral("Atenção"), QStringLiteral("Selecione um perfil."), PromptIcon::Warning);
        return;
    }
    if (!prompt().question(QStringLiteral("Confirmação"),
                           QStringLiteral("Excluir o perfil %1?").arg(m_lista->currentItem()->text()), false))
        return;
    Administration(m_access).deleteProfile(id);
    m_mostrado = 0;
    editor->setModified(false);
    reload();
}

void ProfilesWindow::salvaDireitos()
{
    if (m_mostrado == 0) {
        prompt().message(QStringLiteral("Atenção"), QStringLiteral("Selecione um perfil."), PromptIcon::Warning);
        return;
    }
    const int mudancas = Administration(m_access).saveRights(m_mostrado, editor->rights());
    editor->setModified(false);
    prompt().message(QStringLiteral("Informação"),
                     mudancas == 0 ? QStringLiteral("Nenhum direito foi alterado.")
                                   : QStringLiteral("Direitos do perfil gravados (%1 alteração(ões)).").arg(mudancas),
                     PromptIcon::Information);
}

// ------------------------------------------------------------------ ChangePasswordWindow

ChangePasswordWindow::ChangePasswordWindow(UserAccess &access, QWidget *parent) : QDialog(parent), m_access(access)
{
    setObjectName(QStringLiteral("TUCAlterarSenha"));
    setWindowTitle(QStringLiteral("Alterar Senha"));
    atual = edit(QStringLiteral("SenhaAtual"), this, true);
    nova = edit(QStringLiteral("NovaSenha"), this, true);
    confirmacao = edit(QStringLiteral("Confirmacao"), this, true);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Usuário:"), new QLabel(access.currentLogin(), this));
    form->addRow(QStringLiteral("Senha atual:"), atual);
    form->addRow(QStringLiteral("Nova senha:"), nova);
    form->addRow(QStringLiteral("Confirme a nova senha:"), confirmacao);
    formWithOkCancel(this, form, [this] { confirma(); });
}

void ChangePasswordWindow::confirma()
{
    Administration(m_access).changeOwnPassword(atual->text(), nova->text(), confirmacao->text());
    prompt().message(QStringLiteral("Informação"), QStringLiteral("Senha alterada com sucesso."),
                     PromptIcon::Information);
    accept();
}

// ------------------------------------------------------------------ LogWindow

LogWindow::LogWindow(UserAccess &access, QWidget *parent) : QDialog(parent), m_access(access)
{
    setObjectName(QStringLiteral("TUCLogs"));
    setWindowTitle(QStringLiteral("Log de Acesso"));
    de = new QDateEdit(QDate::currentDate().addDays(-30), this);
    de->setObjectName(QStringLiteral("De"));
    ate = new QDateEdit(QDate::currentDate(), this);
    ate->setObjectName(QStringLiteral("Ate"));
    for (QDateEdit *d : {de, ate}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    usuario = new QComboBox(this);
    usuario->setObjectName(QStringLiteral("Usuario"));
    usuario->addItem(QStringLiteral("(todos)"), 0);
    auto *atualizar = button(QStringLiteral("btnAtualizar"), QStringLiteral("&Atualizar"), this);
    auto *fechar = button(QStringLiteral("btnFechar"), QStringLiteral("&Fechar"), this);
    tabela = new QTableWidget(0, 4, this);
    tabela->setObjectName(QStringLiteral("Log"));
    tabela->setHorizontalHeaderLabels(
        {QStringLiteral("Data e hora"), QStringLiteral("Usuário"), QStringLiteral("Mensagem"), QStringLiteral("Nível")});
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->horizontalHeader()->setStretchLastSection(true);
    tabela->verticalHeader()->hide();

    auto *filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("De:"), this));
    filtro->addWidget(de);
    filtro->addWidget(new QLabel(QStringLiteral("Até:"), this));
    filtro->addWidget(ate);
    filtro->addWidget(new QLabel(QStringLiteral("Usuário:"), this));
    filtro->addWidget(usuario, 1);
    filtro->addWidget(atualizar);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(fechar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filtro);
    layout->addWidget(tabela, 1);
    layout->addLayout(rodape);
    resize(820, 480);

    connect(atualizar, &QPushButton::clicked, this, [this] { runHandler([this] { atualiza(); }); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    runHandler([this] {
        for (const UserRow &u : m_access.store().users())
            usuario->addItem(u.login, u.id);
        atualiza();
    });
}

void LogWindow::atualiza()
{
    static const QStringList niveis = {QStringLiteral("Baixo"), QStringLiteral("Normal"), QStringLiteral("Alto"),
                                       QStringLiteral("Crítico")};
    const QList<useraccess::LogRow> rows = m_access.store().logs(de->date(), ate->date(), usuario->currentData().toInt());
    tabela->setRowCount(0);
    for (const useraccess::LogRow &r : rows) {
        const int row = tabela->rowCount();
        tabela->insertRow(row);
        const QStringList cells{r.when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                                r.login.isEmpty() && r.userId == 0 ? QStringLiteral("-")
                                : r.login.isEmpty()                ? QString::number(r.userId)
                                                                   : r.login,
                                r.message, niveis.value(r.level, QString::number(r.level))};
        for (int c = 0; c < cells.size(); ++c)
            tabela->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    tabela->resizeColumnsToContents();
}

} // namespace platform
