// Persons: the natural and legal persons the municipality deals with.
#include "ListagemCadastro.h"
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Database.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace registries {

namespace {

// Every column of the person row in the search grid, each under its title.
const struct {
    // Column names are plain ASCII and are converted as Latin-1; titles hold accents and are
    // converted as UTF-8. DescricaoPessoa does both conversions, and the order of the entries
    // becomes the order of the grid's columns.
    const char *coluna;
    const char *titulo;
} ColunasPessoa[] = {
    {"PESCOD", "Código"}, {"PESNOME", "Pessoa"}, {"PESENDERECO", "Endereço"}, {"PESBAIRRO", "Bairro"},
    {"PESCIDADE", "Cidade"}, {"PESCPF", "CPF"}, {"PESUF", "UF"}, {"PESCEP", "CEP"},
    {"PESCOMPLEMENTO", "Complemento"}, {"PESRG", "RG"}, {"PESORGAO", "Órgão Emissor"}, {"PESPASEP", "PIS/PASEP"},
    {"PESTITULO", "Título de Eleitor"}, {"PESZONA", "Zona"}, {"PESSESSAO", "Seção"}, {"PESCBO", "CBO"},
    {"PESEMAIL", "E-mail"}, {"PESCNPJ", "CNPJ"}, {"PESTELEFONE", "Telefone"}, {"PESTIPO", "Tipo"},
    {"PESAPELIDO", "Apelido"}, {"PESCADASTRO", "Cadastro"}, {"PESFAX", "Fax"}, {"PESCELULAR", "Celular"},
    {"PESSITE", "Site"}, {"PESCARTEIRATRABALHO", "Carteira de Trabalho"},
    {"PESCARTEIRATRABALHOSERIE", "Série da Carteira"}, {"PESORGAOCARTTRAB", "Órgão da Carteira"},
    {"PESUFCARTTRAB", "UF da Carteira"}, {"PESEMISSAOCARTTRAB", "Emissão da Carteira"}, {"PESUFRG", "UF do RG"},
    {"PESEMISSAORG", "Emissão do RG"}, {"PESNASCIMENTO", "Nascimento"}, {"PESINSCMUNICIPAL", "Inscrição Municipal"},
    {"PESINSCCREA", "Inscrição CREA"}, {"PESCGF", "CGF"}, {"PESREPRESENTANTE", "Representante"},
    {"PESCARGOREPRESENTANTE", "Cargo do Representante"}, {"PESCPFREPRESENTANTE", "CPF do Representante"},
    {"PESCONTATO", "Contato"}, {"PESASSINATURAIMG", "Assinatura"}, {"CODENTIDADE", "Entidade"},
    {"PESCATEGORIA", "Categoria"}, {"PESOCORRENCIA", "Ocorrência"}, {"PESHP", "HP"}, {"PESEXPORTADO", "Exportado"},
    {"PES_TIPOEMPRESA_ID", "Tipo de Empresa"}, {"PESCOOPERATIVA", "Cooperativa"}, {"PESDIDBLOQUEIA", "Bloqueio"},
    {"PESHABILITACAO", "Habilitação"}, {"PESDATAVALIDADE", "Validade"}, {"PESREGCAD_NUMERO", "Registro Cadastral"},
    {"PESREGCAD_ALTERACAO", "Alteração do Registro"}, {"PESREGCAD_CAPITALSOCIAL", "Capital Social"},
    {"PESREGCAD_DATA", "Data do Registro"}, {"PESREGCAD_OBJSOC", "Objeto Social"},
    {"PESNOME_BUSCA", "Nome para Busca"}};

// Text of a grid cell, chosen by the type the value arrives with. The null test comes first, so
// that an empty column gives an empty cell whatever its type.
QString textoGrade(const QVariant &v)
{
    if (v.isNull())
        return {};
    // Without this case toString() would give the ISO form: 5 March 2024 would show as 2024-03-05
    // instead of 05/03/2024.
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Binary content, if converted by toString(), would be decoded as characters and fill the cell
    // with noise, so a fixed mark stands in its place.
    if (v.typeId() == QMetaType::QByteArray)
        return QStringLiteral("(BLOB)");
    return v.toString();
}

// The edits of the natural-person and legal-person tabs, in tab order.
const QStringList ColunasFisica{QStringLiteral("PESCPF"),  QStringLiteral("PESRG"),     QStringLiteral("PESORGAO"),
                                QStringLiteral("PESTITULO"), QStringLiteral("PESZONA"), QStringLiteral("PESSESSAO"),
                                QStringLiteral("PESPASEP"), QStringLiteral("PESCBO"),   QStringLiteral("PESEMAIL"),
                                QStringLiteral("DEPENDENTES")};
// The e-mail is missing here on purpose of layout: the edit bound to PESEMAIL can sit on one page
// alone, and it goes to the natural-person page. DadosDaPessoa adds a second edit to this page and
// keeps the two equal.
const QStringList ColunasJuridica{QStringLiteral("PESCNPJ")};

// Makes a text edit that turns its content to capitals. The result is a plain value, so a caller
// can still adjust it, as the code and CNPJ edits do.
CampoEdicao maiusculo(const char *coluna, const char *rotulo)
{
    CampoEdicao c{QString::fromLatin1(coluna), QString::fromUtf8(rotulo), CampoEdicao::Texto};
    c.maiusculas = true;
    return c;
}

}

const DescricaoCadastro &DescricaoPessoa()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TPessoa");
        d.titulo = QStringLiteral("Cadastro de Pessoas");
        d.tabela = QStringLiteral("PESSOA");
        d.sqlBase = QStringLiteral("SELECT * FROM PESSOA");
        d.chave = QStringLiteral("PESCOD");
        d.grupoDireitos = QStringLiteral("Pessoa");
        d.camposBusca = {{QStringLiteral("Pessoa"), QStringLiteral("PESNOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("PESCOD")}};
        // The whole grid shares one formatter, so a date or binary column added to the table above
        // needs no further work.
        for (const auto &c : ColunasPessoa)
            d.grade.push_back({QString::fromLatin1(c.coluna), QString::fromUtf8(c.titulo), textoGrade});
        CampoEdicao codigo = maiusculo("PESCOD", "Código:");
        codigo.tipo = CampoEdicao::Inteiro;
        // The user can't type the code because it comes from the key procedure named further down.
        codigo.somenteLeitura = true;
        CampoEdicao tipo{QStringLiteral("PESTIPO"), QStringLiteral("Tipo:"), CampoEdicao::Lista};
        tipo.itens = {QString::fromUtf8("Física"), QString::fromUtf8("Jurídica")};
        // Runs parallel to the names above: position 0 is Física with value 1, position 1 is
        // Jurídica with value 2. DadosDaPessoa::eventFilter derives the value as position + 1 and
        // MostraAbaTipoPessoa tests for 2, so reordering or extending this list means changing
        // both.
        tipo.valores = {1, 2};
        CampoEdicao cnpj = maiusculo("PESCNPJ", "CNPJ:");
        cnpj.cnpj = true;
        // "Agência:", "Conta:", "DV:" and "Dep.:" are bound to no column.
        d.edicao = {codigo,
                    {QStringLiteral("PESNOME"), QStringLiteral("Pessoa:"), CampoEdicao::Texto},
                    tipo,
                    {QStringLiteral("PESENDERECO"), QString::fromUtf8("Endereço:"), CampoEdicao::Texto},
                    maiusculo("PESCOMPLEMENTO", "Complemento:"),
                    {QStringLiteral("PESBAIRRO"), QStringLiteral("Bairro:"), CampoEdicao::Texto},
                    {QStringLiteral("PESCIDADE"), QStringLiteral("Cidade:"), CampoEdicao::ListaLivre},
                    maiusculo("PESCEP", "CEP:"),
                    {QStringLiteral("PESUF"), QStringLiteral("UF:"), CampoEdicao::ListaLivre},
                    maiusculo("PESTELEFONE", "Fone:"),
                    {QStringLiteral("AGENCIABANCARIA"), QString::fromUtf8("Agência:"), CampoEdicao::Inteiro},
                    {QStringLiteral("CONTABANCARIA"), QStringLiteral("Conta:"), CampoEdicao::Texto},
                    {QStringLiteral("DVCONTABANCARIA"), QStringLiteral("DV:"), CampoEdicao::Texto},
                    maiusculo("PESCPF", "CPF:"),
                    maiusculo("PESRG", "RG:"),
                    maiusculo("PESORGAO", "Orgão:"),
                    maiusculo("PESTITULO", "Titulo:"),
                    maiusculo("PESZONA", "Zona:"),
                    maiusculo("PESSESSAO", "Sessão:"),
                    maiusculo("PESPASEP", "Pasep/Nit:"),
                    maiusculo("PESCBO", "CBO:"),
                    maiusculo("PESEMAIL", "Email:"),
                    maiusculo("DEPENDENTES", "Dep.:"),
                    cnpj};
        d.consultas = {NovaConsulta(QStringLiteral("AGENCIABANCARIA"), QStringLiteral("Agencia"),
                                    QStringLiteral("SELECT AGENOME FROM AGENCIA WHERE AGECOD = :PARAM1"),
                                    QStringLiteral("TAgencia"), 0, false, true)};
        d.obrigatorios = {{QStringLiteral("PESCOD"), {}}, {QStringLiteral("PESNOME"), {}}, {QStringLiteral("PESTIPO"), {}}};
        d.focoInsercao = d.focoEdicao = QStringLiteral("PESNOME");
        d.perguntaExcluir = QStringLiteral("Excluir Pessoa?");
        d.checagens = {ExigePreenchido(QStringLiteral("PESNOME"), QStringLiteral("Preencha o campo Pessoa"))};
        // This rule and the procedure name on the next line belong together: the first says where
        // the key comes from, the second what to call. As nobody types the code, there is no
        // duplicate check like the one for organs.
        d.regraChave = RegraChave::Procedimento;
        d.procedimentoChave = QStringLiteral("SP_GEN_PESSOA_ID");
        d.escolheAposSalvar = false;
        d.imprime = [](ContextoCadastro &ctx) { ListagemPessoas(ctx.db, QDate::currentDate()).close(); };
        return d;
    }();
    return d;
}

// Lists the persons by name, not by code. The heading positions 2, 6, 30 and 38 are repeated in
// the row function and must stay equal to it.
platform::MatrixReport ListagemPessoas(platform::Database &db, const QDate &data)
{
    ListagemMatricial listagem{QString::fromUtf8("RELATÓRIO DE PESSOAS"),
                               {{2, QString::fromUtf8("CÓD.")},
                                {6, QStringLiteral("PESSOA")},
                                {30, QStringLiteral("CPF")},
                                {38, QStringLiteral("CIDADE")}},
                               QStringLiteral("SISTEMA DE TESOURARIA")};
    listagem.tituloComponente = QString::fromUtf8("Relatório de Bancos");
    platform::Query q = db.query(QStringLiteral("SELECT * FROM PESSOA ORDER BY PESNOME"));
    q.exec();
    return MontaListagemMatricial(
        listagem, q,
        [](const platform::Query &r) -> LinhaMatricial {
            // Pads the code with zeros to at least four digits: 27 prints as 0027. The width is a
            // minimum, so 12345 is printed whole.
            return {{2, QStringLiteral("%1").arg(r.integer(QStringLiteral("PESCOD")), 4, 10, QLatin1Char('0'))},
                    {6, r.text(QStringLiteral("PESNOME"))},
                    {30, r.text(QStringLiteral("PESCPF"))},
                    {38, r.text(QStringLiteral("PESCIDADE"))}};
        },
        data);
}

// Shows the tab that fits the person type and hides the other. The value 2 selects the
// legal-person tab; null, 1 or anything else selects the natural-person one. It runs when the
// window is built, when the current record changes and when the type box loses focus.
void MostraAbaTipoPessoa(TCadastroBase &janela, const QVariant &tipo)
{
    // The tabs are found by object name, so the name set in DadosDaPessoa must stay the same. A
    // window without them is left as it is.
    auto *abas = janela.findChild<QTabWidget *>(QStringLiteral("PageControl2"));
    if (!abas)
        return;
    const bool juridica = !tipo.isNull() && tipo.toInt() == 2;
    abas->setTabVisible(0, !juridica);
    abas->setTabVisible(1, juridica);
    // Hiding the current tab makes Qt pick another by itself, so the page is chosen last, once
    // both visibilities are settled.
    abas->setCurrentIndex(juridica ? 1 : 0);
}

namespace {

// The data page's particulars: the two person-type tabs (the e-mail edit on
// both), the type box choosing the tab, Enter in the town box moving to the CEP.
class DadosDaPessoa : public QObject {
public:
    // Rebuilds the finished data page: takes edits out of the form, puts them on two pages, and
    // adds the tabs as the form's last row. The window is the QObject parent, so this object lives
    // exactly as long as the widgets and hooks it works with need it. The group box must already
    // have its form layout and edits.
    explicit DadosDaPessoa(TCadastroBase &janela) : QObject(&janela), m_janela(janela)
    {
        auto *form = qobject_cast<QFormLayout *>(janela.GroupBox1->layout());
        auto *abas = new QTabWidget(janela.GroupBox1);
        abas->setObjectName(QStringLiteral("PageControl2"));
        abas->addTab(pagina(*form, ColunasFisica, QStringLiteral("TabFisica")), QString::fromUtf8("Dados de Pessoa Física"));
        QWidget *juridica = pagina(*form, ColunasJuridica, QStringLiteral("TabJuridica"));
        // A widget has one parent at a time, so the legal-person page gets its own e-mail edit. It
        // is bound to no column; what is typed in it reaches the record through m_email.
        m_emailJuridica = new QLineEdit(juridica);
        m_emailJuridica->setObjectName(QStringLiteral("edtPESEMAILJuridica"));
        qobject_cast<QFormLayout *>(juridica->layout())->addRow(QStringLiteral("Email:"), m_emailJuridica);
        abas->addTab(juridica, QString::fromUtf8("Dados de Pessoa Jurídica"));
        form->addRow(abas);
        m_email = qobject_cast<QLineEdit *>(janela.editDe(QStringLiteral("PESEMAIL")));
        // With equal limits, a text accepted by one edit isn't cut by the other.
        m_emailJuridica->setMaxLength(m_email->maxLength());
        // textChanged also fires when the program sets the text, so the copy follows when another
        // record is loaded. The comparison avoids setting an equal text again, which would throw
        // the cursor to the end while the user types in the copy.
        connect(m_email, &QLineEdit::textChanged, m_emailJuridica, [this](const QString &t) {
            if (m_emailJuridica->text() != t)
                m_emailJuridica->setText(t);
        });
        // textEdited fires for the user's typing but not for setText(), so the copying above
        // doesn't come back here. Typing "a" sets "A" in this edit, then "A" in m_email; its
        // textChanged finds both equal and stops.
        connect(m_emailJuridica, &QLineEdit::textEdited, m_email, [this](const QString &t) {
            // setText() puts the cursor at the end. Saving and restoring its position lets the
            // user type in the middle of an address.
            const int pos = m_emailJuridica->cursorPosition();
            m_emailJuridica->setText(t.toUpper());
            m_emailJuridica->setCursorPosition(pos);
            m_email->setText(t.toUpper());
        });
        // These two widgets were created here, after the window built its own, so they are
        // connected to the window's event filter by hand.
        for (QWidget *w : std::initializer_list<QWidget *>{abas, m_emailJuridica})
            w->installEventFilter(&janela);
        m_tipo = qobject_cast<QComboBox *>(janela.editDe(QStringLiteral("PESTIPO")));
        m_tipo->installEventFilter(this);
        auto *cidade = qobject_cast<QComboBox *>(janela.editDe(QStringLiteral("PESCIDADE")));
        // Works because PESCIDADE is declared as ListaLivre: a combo box has an inner line edit
        // only when it is editable, otherwise lineEdit() returns null.
        m_cidade = cidade->lineEdit();
        cidade->installEventFilter(this);
        // The filter is put on both the combo box and its inner edit, since a key press may be
        // delivered to either.
        m_cidade->installEventFilter(this);
        // An empty set has no type to read, so null is passed and the natural-person tab shows.
        // During an insertion the set may still count as empty, hence the editing() test, which
        // lets the type of the new row be read.
        janela.aoRolar = [](TCadastroBase &j) {
            const platform::RowSet &d = j.dados();
            MostraAbaTipoPessoa(j, d.isEmpty() && !d.editing() ? QVariant() : d.fieldValue(QStringLiteral("PESTIPO")));
        };
        // Sets a definite state before any record arrives; otherwise both tabs would be visible.
        MostraAbaTipoPessoa(janela, {});
    }

    // Watches the type box and the town box. False lets an event go on to its widget; true is
    // returned just for the Enter key handled here.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The tab follows the type when the user leaves the box, not at each step through the
        // list. The choice is read from the box itself, so the record needn't have received it
        // yet.
        if (o == m_tipo && e->type() == QEvent::FocusOut) {
            const int i = m_tipo->currentIndex();
            // Turns the position into the stored value: 0 gives 1, 1 gives 2. With nothing chosen
            // the position is -1, which becomes null.
            MostraAbaTipoPessoa(m_janela, i < 0 ? QVariant() : QVariant(i + 1));
        }
        // The parent of the inner line edit is the combo box, so this covers both receivers.
        if ((o == m_cidade || o == m_cidade->parent()) && e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                m_janela.editDe(QStringLiteral("PESCEP"))->setFocus();
                // Stops the key here, so that neither the town box nor filters installed earlier
                // act on it after the focus has moved.
                return true;
            }
        }
        return false;
    }

private:
    // A tab page holding the rows of these edits, taken from the group box.
    QWidget *pagina(QFormLayout &form, const QStringList &colunas, const QString &nome)
    {
        // Created without a parent; the tab widget takes ownership when the caller adds the page
        // to it.
        auto *p = new QWidget;
        p->setObjectName(nome);
        auto *l = new QFormLayout(p);
        for (const QString &c : colunas) {
            QWidget *edicao = m_janela.editDe(c);
            // A column that has no edit in the window is left out and its row isn't made.
            if (!edicao)
                continue;
            // takeRow() removes the row without deleting its widgets, unlike removeRow(), and
            // hands the layout items to the caller. The label is read from its item before the
            // items are deleted; deleting an item leaves its widget alive.
            const QFormLayout::TakeRowResult linha = form.takeRow(edicao);
            QWidget *rotulo = linha.labelItem ? linha.labelItem->widget() : nullptr;
            delete linha.labelItem;
            delete linha.fieldItem;
            // Adding the row also makes the page the parent of label and edit. A row taken without
            // a label is passed on with a null one.
            l->addRow(rotulo, edicao);
        }
        return p;
    }

    // Stays valid because the window is this object's parent and destroys it along with its other
    // children.
    TCadastroBase &m_janela;
    QComboBox *m_tipo = nullptr;
    QLineEdit *m_cidade = nullptr;
    QLineEdit *m_email = nullptr;
    // The copy of m_email shown on the legal-person page.
    QLineEdit *m_emailJuridica = nullptr;
};

}

// The data page's height at most, so that the window fits a 1366 x 768 screen.
constexpr int AlturaDosDados = 520;

TCadastroBase *CriaPessoa(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoPessoa(), principal.NomeEntidade);
    // The pointer needn't be kept: the window owns the object from its constructor on.
    new DadosDaPessoa(*janela);
    // The height is limited after the tabs are in place, when the data page has its final rows.
    janela->rolaDados(AlturaDosDados);
    return janela;
}

}
