// The single chart of accounts: ledger accounts with their system, nature,
// type, level and flags; every change goes to the change log.
#include "FPlanoContasUnico.h"

#include "ListagemCadastro.h"
#include "ModuloCadastros.h"
#include "TCadastroBase.h"
#include "uDMDados.h"

#include "platform/MainWindow.h"
#include "registries/MascaraConta.h"
#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/RowSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace registries {

using namespace platform::report;

namespace {

// Code tables: the stored one-letter code, then its name.
using TabelaCodigos = std::vector<std::pair<QString, QString>>;

// The order of the entries is the order in the list box. Letters have meaning only within their
// own table: C is Compensação here and Credora among the natures. Being a static inside a
// function, the table is built at its first use.
const TabelaCodigos &Sistemas()
{
    static const TabelaCodigos t{{QStringLiteral("F"), QStringLiteral("Financeiro")},
                                 {QStringLiteral("O"), QString::fromUtf8("Orçamentário")},
                                 {QStringLiteral("P"), QStringLiteral("Patrimonial")},
                                 {QStringLiteral("C"), QString::fromUtf8("Compensação")}};
    return t;
}
const TabelaCodigos &Naturezas()
{
    static const TabelaCodigos t{{QStringLiteral("D"), QStringLiteral("Devedora")},
                                 {QStringLiteral("C"), QStringLiteral("Credora")}};
    return t;
}
// S means Sintética in this table but Sim in the yes/no table, so a value must be looked up in the
// table of its own column.
const TabelaCodigos &Tipos()
{
    static const TabelaCodigos t{{QStringLiteral("A"), QString::fromUtf8("Analítica")},
                                 {QStringLiteral("S"), QString::fromUtf8("Sintética")}};
    return t;
}
const TabelaCodigos &SimNao()
{
    static const TabelaCodigos t{{QStringLiteral("S"), QStringLiteral("Sim")},
                                 {QStringLiteral("N"), QString::fromUtf8("Não")}};
    return t;
}

// Blanks around the stored code are dropped first, as a fixed-width column may pad it: "F " finds
// Financeiro. The comparison is case-sensitive. Null, empty and unknown codes give an empty text
// rather than an error.
QString nomeDoCodigo(const TabelaCodigos &t, const QVariant &v)
{
    const QString codigo = v.toString().trimmed();
    for (const auto &[c, nome] : t)
        if (c == codigo)
            return nome;
    return {};
}

// Names and codes are added in step, so position i of one belongs to position i of the other: the
// user sees Financeiro and the record gets F.
CampoEdicao listaDeCodigos(const QString &coluna, const QString &rotulo, const TabelaCodigos &t)
{
    CampoEdicao c{coluna, rotulo, CampoEdicao::Lista};
    for (const auto &[codigo, nome] : t) {
        c.itens << nome;
        c.valores << codigo;
    }
    return c;
}

// The one-letter code columns: a search compares the first typed character.
bool colunaDeLetra(const QString &coluna)
{
    // The level column is left out although it is also chosen from a list: it holds numbers up to
    // 10, and keeping one character would turn a search for 10 into one for 1.
    static const QStringList colunas{QStringLiteral("PLCSISTEMA"), QStringLiteral("PLCNATUREZA"),
                                     QStringLiteral("PLCTIPO"), QStringLiteral("PLCRPPS"), QStringLiteral("PLCEXTRA")};
    return colunas.contains(coluna);
}

}

// These four one-line functions give the tables a common signature, one value in and one text out,
// so the grid, the change log and the report can take them as formatters.
QString NomeSistemaPlano(const QVariant &codigo) { return nomeDoCodigo(Sistemas(), codigo); }
QString NomeNaturezaPlano(const QVariant &codigo) { return nomeDoCodigo(Naturezas(), codigo); }
QString NomeTipoPlano(const QVariant &codigo) { return nomeDoCodigo(Tipos(), codigo); }
QString NomeSimNao(const QVariant &codigo) { return nomeDoCodigo(SimNao(), codigo); }

// A level is its position in this list plus one. The level box, NomeNivelPlano and the range of
// accepted levels all follow from it, so entries may be appended but not reordered without
// changing the meaning of stored levels.
const QStringList &NiveisPlanoContas()
{
    static const QStringList n{QString::fromUtf8("1o. Nível - Classe"),         QString::fromUtf8("2o. Nível - Grupo"),
                               QString::fromUtf8("3o. Nível - Subgrupo"),      QString::fromUtf8("4o. Nível - Elemento"),
                               QString::fromUtf8("5o. Nível - SubElemento"),   QString::fromUtf8("6o. Nível - Item"),
                               QString::fromUtf8("7o. Nível - SubItem"),       QString::fromUtf8("8o. Nível - Desdobramento"),
                               QString::fromUtf8("9o. Nível - Desdobramento"), QString::fromUtf8("10o. Nível - Desdobramento")};
    return n;
}

// Level 3 reads position 2 and gives "3o. Nível - Subgrupo". Null or non-numeric content fails the
// conversion, and 0 or 11 falls outside the list; these give an empty text.
QString NomeNivelPlano(const QVariant &nivel)
{
    bool ok = false;
    const int n = nivel.toString().trimmed().toInt(&ok);
    return ok && n >= 1 && n <= NiveisPlanoContas().size() ? NiveisPlanoContas()[n - 1] : QString();
}

// Five single digits and five pairs, 15 digits in ten groups, as many groups as there are levels.
// The underscore after the semicolon is the mark for a blank place.
const QString MascaraContaPlano = QStringLiteral("9.9.9.9.9.99.99.99.99.99;_");

// Gives the change log readable texts beside the stored codes: a record with PLCSISTEMA = P has
// the calculated field Sistema with Patrimonial.
std::vector<CampoCalculado> CamposCalculadosPlanoContas()
{
    // The inner function keeps its own copies of the column name and of the function pointer,
    // because it is called long after this helper has returned. The database argument isn't
    // needed, as the names come from the tables above.
    const auto campo = [](const char *nome, const char *coluna, QString (*texto)(const QVariant &)) {
        return CampoCalculado{QString::fromLatin1(nome),
                              [coluna = QString::fromLatin1(coluna), texto](platform::Database &,
                                                                            const platform::DataRecord &r) {
                                  return texto(r.fieldValue(coluna));
                              }};
    };
    return {campo("Sistema", "PLCSISTEMA", NomeSistemaPlano), campo("Natureza", "PLCNATUREZA", NomeNaturezaPlano),
            campo("Tipo", "PLCTIPO", NomeTipoPlano),          campo("Nivel", "PLCNIVEL", NomeNivelPlano),
            campo("RRPS", "PLCRPPS", NomeSimNao),             campo("Extra", "PLCEXTRA", NomeSimNao)};
}

const DescricaoCadastro &DescricaoPlanoContasUnico()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TPlanoContasUnico");
        d.titulo = QString::fromUtf8("Plano de Contas Único");
        d.tabela = QStringLiteral("PLANOCONTAS");
        d.sqlBase = QStringLiteral("SELECT * FROM PLANOCONTAS");
        d.chave = QStringLiteral("PLCCONTA");
        // The account code is the key and is handled as text, with its digits in groups, not as a
        // number.
        d.chaveTexto = true;
        d.grupoDireitos = QString::fromUtf8("Plano de Contas Único");
        d.camposBusca = {{QString::fromUtf8("Código"), QStringLiteral("PLCCONTA")},
                         {QStringLiteral("Nome"), QStringLiteral("PLCNOME")},
                         {QStringLiteral("Sistema"), QStringLiteral("PLCSISTEMA")},
                         {QStringLiteral("Natureza"), QStringLiteral("PLCNATUREZA")},
                         {QStringLiteral("Tipo"), QStringLiteral("PLCTIPO")},
                         {QString::fromUtf8("Nível"), QStringLiteral("PLCNIVEL")},
                         {QStringLiteral("RPPS"), QStringLiteral("PLCRPPS")},
                         {QStringLiteral("Extra"), QStringLiteral("PLCEXTRA")}};
        d.ordemSegueCampo = true;
        d.campoInicial = QStringLiteral("PLCCONTA");
        // Null is answered before formatting, so FormataConta receives a real code, already free
        // of surrounding blanks.
        d.grade = {{QStringLiteral("PLCCONTA"), QString::fromUtf8("Código"), [](const QVariant &v) {
                        return v.isNull() ? QString() : FormataConta(v.toString().trimmed());
                    }},
                   {QStringLiteral("PLCNOME"), QStringLiteral("Nome"), {}},
                   {QStringLiteral("PLCSISTEMA"), QStringLiteral("Sistema"), NomeSistemaPlano},
                   {QStringLiteral("PLCNATUREZA"), QStringLiteral("Natureza"), NomeNaturezaPlano},
                   {QStringLiteral("PLCTIPO"), QStringLiteral("Tipo"), NomeTipoPlano},
                   {QStringLiteral("PLCNIVEL"), QStringLiteral("Nivel"), NomeNivelPlano},
                   {QStringLiteral("PLCRPPS"), QStringLiteral("RPPS"), NomeSimNao},
                   {QStringLiteral("PLCEXTRA"), QStringLiteral("Extra"), NomeSimNao}};
        CampoEdicao conta{QStringLiteral("PLCCONTA"), QStringLiteral("Conta:"), CampoEdicao::Texto};
        conta.mascara = MascaraContaPlano;
        CampoEdicao sequencial{QStringLiteral("PLCCOD"), QStringLiteral("Sequencial:"), CampoEdicao::Inteiro};
        // The number comes from a generator through the hook set in CriaPlanoContasUnico, so the
        // user can see it but not change it.
        sequencial.somenteLeitura = true;
        CampoEdicao nivel{QStringLiteral("PLCNIVEL"), QString::fromUtf8("Nível:"), CampoEdicao::Lista};
        nivel.itens = NiveisPlanoContas();
        // Values 1 to 10 run parallel to the names. Taking the limit from the list keeps both the
        // same length when a level is added.
        for (int n = 1; n <= NiveisPlanoContas().size(); ++n)
            nivel.valores << n;
        d.edicao = {conta,
                    {QStringLiteral("PLCNOME"), QStringLiteral("Nome"), CampoEdicao::Texto},
                    sequencial,
                    listaDeCodigos(QStringLiteral("PLCSISTEMA"), QStringLiteral("Sistema:"), Sistemas()),
                    listaDeCodigos(QStringLiteral("PLCNATUREZA"), QStringLiteral("Natureza:"), Naturezas()),
                    listaDeCodigos(QStringLiteral("PLCTIPO"), QStringLiteral("Tipo:"), Tipos()),
                    nivel,
                    listaDeCodigos(QStringLiteral("PLCRPPS"), QStringLiteral("RPPS:"), SimNao()),
                    listaDeCodigos(QStringLiteral("PLCEXTRA"), QStringLiteral("Extra:"), SimNao()),
                    {QStringLiteral("PLCFUNCAO"), QString::fromUtf8("Função da Conta"), CampoEdicao::Memo},
                    {QStringLiteral("PLCFUNCIONAMENTO"), QStringLiteral("Funcionamento da Conta"), CampoEdicao::Memo}};
        // Even in an edit the focus goes to the account code, which can be changed there although
        // it is the key; the last check below deals with that case.
        d.focoInsercao = d.focoEdicao = QStringLiteral("PLCCONTA");
        d.perguntaSalvar = true;
        d.perguntaExcluir = QStringLiteral("Excluir Plano de contas?");
        d.checagens = {
            ExigePreenchido(QStringLiteral("PLCCONTA"), QString::fromUtf8("Preencha o campo Código")),
            ExigePreenchido(QStringLiteral("PLCNOME"), QStringLiteral("Preencha o campo Nome")),
            ExigePreenchido(QStringLiteral("PLCSISTEMA"), QStringLiteral("Preencha o campo Sistema")),
            ExigePreenchido(QStringLiteral("PLCTIPO"), QStringLiteral("Preencha o campo Tipo")),
            ExigePreenchido(QStringLiteral("PLCNIVEL"), QString::fromUtf8("Preencha o campo Nível")),
            ExigePreenchido(QStringLiteral("PLCNATUREZA"), QStringLiteral("Preencha o campo Natureza")),
            ExigePreenchido(QStringLiteral("PLCFUNCAO"), QString::fromUtf8("Preencha o campo Função")),
            ExigePreenchido(QStringLiteral("PLCRPPS"), QStringLiteral("Preencha o campo RPPS")),
            ExigePreenchido(QStringLiteral("PLCEXTRA"), QStringLiteral("Preencha o campo Extra")),
            // Unique on insert and, for a code changed in an edit, against the others.
            CodigoUnico(QStringLiteral("PLCCONTA"),
                        QStringLiteral("SELECT PLCCONTA FROM PLANOCONTAS WHERE PLCCONTA = :PARAM1"),
                        QString::fromUtf8("Código já existente"))};
        // One dependent row is enough to establish the dependency, so the query asks for no more
        // than the first.
        d.dependencias = {{QStringLiteral("SELECT FIRST(1) CEOCOD FROM CONTAS_EXTRAORC WHERE CEOCONTAPLANO = :PARAM1"),
                           QString::fromUtf8("Existem Contas Extra Orçamentarias que dependem deste Registro."),
                           {QStringLiteral("PLCCONTA")},
                           QStringLiteral("btnincluir")}};
        // This is just the condition's text. Whether it applies is decided per window by
        // condicaoSeletorAtiva, set in CriaPlanoContasUnico, since this description is shared.
        d.condicaoSeletor = QStringLiteral("PLCEXTRA = 'S'");
        // In the code tables each name begins with its own letter, so the user may type the name:
        // "Financeiro" becomes "F", which is what the column holds. Case is left as typed, and
        // text for other columns passes unchanged.
        d.textoDaBusca = [](const QString &coluna, const QString &texto) {
            return colunaDeLetra(coluna) ? texto.left(1) : texto;
        };
        // The auditor is given as a function and fetched when needed, so building the description
        // doesn't touch the data module.
        d.log = {QStringLiteral("PLANOCONTAS"), [] () -> TDBAuditor & { return dtmDados().dbauPlanoContasUnico; },
                 QStringLiteral("PLCCOD"), CamposCalculadosPlanoContas()};
        // The window's own rows are passed on, so the report prints what the record set holds
        // instead of running a query of its own.
        d.imprime = [](ContextoCadastro &ctx) { MostraOpcoesRelPlano(ctx.dados, ctx.nomeEntidade); };
        return d;
    }();
    return d;
}

// Builds the listing from the rows in dados and, if asked, adds under each account a detail with
// its function and functioning. It only composes the report; preparing and showing it is up to the
// caller.
Report RelatorioPlanoContas(const platform::RowSet &dados, const QString &nomeEntidade, const QDate &data,
                            bool funcaoEFuncionamento)
{
    const auto texto = [](QString (*f)(const QVariant &)) { return [f](const QVariant &v) { return f(v); }; };
    // The last member, where given, names a line variable to print in place of the raw column.
    // System, nature, type and level have none, so their narrow columns aren't given the long
    // names. The widths add up to 190: 38 + 92 + 6 x 10.
    std::vector<ColunaListagem> colunas{
        {QStringLiteral("PLCCONTA"), QStringLiteral("Conta"), 38, false, QStringLiteral("CONTA")},
        {QStringLiteral("PLCNOME"), QStringLiteral("Nome"), 92, true},
        {QStringLiteral("PLCSISTEMA"), QStringLiteral("Sis."), 10},
        {QStringLiteral("PLCNATUREZA"), QStringLiteral("Nat."), 10},
        {QStringLiteral("PLCTIPO"), QStringLiteral("Tip."), 10},
        {QStringLiteral("PLCNIVEL"), QStringLiteral("Niv."), 10},
        {QStringLiteral("PLCRPPS"), QStringLiteral("RPPS"), 10, false, QStringLiteral("RRPS")},
        {QStringLiteral("PLCEXTRA"), QStringLiteral("Extra"), 10, false, QStringLiteral("EXTRA")}};
    // The names here must match the last members of the columns above; account, RPPS and Extra get
    // their printed text through them.
    const std::vector<VariavelLinha> variaveis{
        {QStringLiteral("CONTA"), QStringLiteral("PLCCONTA"),
         [](const QVariant &v) { return v.isNull() ? QString() : FormataConta(v.toString().trimmed()); }},
        {QStringLiteral("RRPS"), QStringLiteral("PLCRPPS"), texto(NomeSimNao)},
        {QStringLiteral("EXTRA"), QStringLiteral("PLCEXTRA"), texto(NomeSimNao)}};
    Report r = ListagemCadastro(dados, QString::fromUtf8("Relatorio de Plano de Contas Único"), colunas, nomeEntidade,
                                data, variaveis);
    DefineRodapeCadastros(r, QString::fromUtf8("Sistema VARNEO - Modulo: Execução Orçamentária e Financeira"));
    if (funcaoEFuncionamento) {
        // The function and functioning of each account, from the listing's own row.
        auto detalhe = std::make_shared<DataLevel>();
        const Font fonte = FonteCadastros(false);
        // With a constant key the detail rows of an account form one group, so the heading and the
        // closing space appear once for each account.
        detalhe->groupKey = [](const Context &) { return QStringLiteral("1"); };
        detalhe->groupHeader.height = 5;
        detalhe->groupHeader.add(Item::label({0, 0, LarguraCadastros, 5},
                                             QString::fromUtf8("Função e Funcionamento da Conta"))
                                     .withFont(FonteCadastros(true)));
        // Two fields of height 5, one below the other, fill the 10. Both are marked as stretched,
        // since these memo texts can need more than one line.
        detalhe->band.height = 10;
        detalhe->band.add(Item::field({0, 0, LarguraCadastros, 5}, QStringLiteral("FUNCAO")).withFont(fonte).stretched());
        detalhe->band.add(
            Item::field({0, 5, LarguraCadastros, 5}, QStringLiteral("FUNCIONAMENTO")).withFont(fonte).stretched());
        detalhe->groupFooter.height = 2;
        r.master.detail = detalhe;
        // The texts are copied now, so the detail doesn't depend on the record set later, when the
        // report is prepared. Entry i must stay the text of row i, because the lookup below goes
        // by position.
        std::vector<std::pair<QString, QString>> textos;
        for (int i = 0; i < dados.recordCount(); ++i)
            textos.emplace_back(dados.valueAt(i, QStringLiteral("PLCFUNCAO")).toString(),
                                dados.valueAt(i, QStringLiteral("PLCFUNCIONAMENTO")).toString());
        r.master.detailRows = [textos](const Context &ctx) {
            Rows linha(QStringList{QStringLiteral("FUNCAO"), QStringLiteral("FUNCIONAMENTO")});
            // The innermost level in the context is the master's, and its row number is the index
            // into the copied texts: the fourth account has row 3 and takes textos[3].
            const int i = ctx.levels.back().row;
            // A row number outside the list leaves the detail without lines instead of reading
            // past the end.
            if (i >= 0 && i < int(textos.size()))
                linha.append({textos[size_t(i)].first, textos[size_t(i)].second});
            return linha;
        };
    }
    return r;
}

// General options window: one check box per text, and an action supplied by the caller. The window
// doesn't know what it prints; the action asks marcada(i) for the choices, with i being the
// position of the text in the list.
JanelaOpcoesRelatorio::JanelaOpcoesRelatorio(const QString &nome, const QString &titulo, const QString &grupo,
                                             const QStringList &textos, std::function<void()> acao, QWidget *dono)
    : QDialog(dono), m_visualiza(std::move(acao))
{
    setObjectName(nome);
    setWindowTitle(titulo);
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QString::fromUtf8("Opções do relatório")));
    l->addWidget(new QLabel(QString::fromUtf8("Configurações para impressão de relatórios")));
    auto *caixa = new QGroupBox(grupo);
    auto *lg = new QVBoxLayout(caixa);
    for (const QString &t : textos) {
        // The vector keeps the boxes in the order of the texts but doesn't own them; they belong
        // to the group box and are destroyed with it.
        opcoes.push_back(new QCheckBox(t));
        lg->addWidget(opcoes.back());
    }
    l->addWidget(caixa);
    auto *visualizar = new QPushButton(QStringLiteral("&Visualizar"));
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"));
    l->addWidget(visualizar);
    l->addWidget(fechar);
    // Previewing leaves the window open, so the user can change the options and look again until
    // Fechar is pressed.
    connect(visualizar, &QPushButton::clicked, this, [this] { platform::runHandler([this] { this->visualiza(); }); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);
}

// The constructor must have been given a callable action: calling an empty std::function throws
// std::bad_function_call.
void JanelaOpcoesRelatorio::visualiza()
{
    m_visualiza();
}

// A position outside the list counts as not ticked, so the caller needn't check how many options
// exist.
bool JanelaOpcoesRelatorio::marcada(int i) const
{
    return i >= 0 && i < int(opcoes.size()) && opcoes[size_t(i)]->isChecked();
}

namespace {
// Holds the one executor for the whole program, empty at first. It is returned by reference so
// that DefineExecutorOpcoes can replace it.
ExecutorOpcoes &executorOpcoes()
{
    static ExecutorOpcoes e;
    return e;
}
}

// Replaces the way option windows are run from now on. Passing an empty function brings back the
// modal dialogue.
void DefineExecutorOpcoes(ExecutorOpcoes executor)
{
    executorOpcoes() = std::move(executor);
}

// Without an executor the window runs modally and this returns when it is closed. An executor gets
// a reference to a window that may live on the caller's stack, as in MostraOpcoesRelPlano, so it
// must not keep it after returning.
void ExecutaOpcoes(JanelaOpcoesRelatorio &janela)
{
    if (executorOpcoes())
        executorOpcoes()(janela);
    else
        janela.exec();
}

// The report is built anew at each press of the button, with that day's date and the current state
// of the check box. The action captures local variables by reference, which holds because the
// window ends with this function.
void MostraOpcoesRelPlano(const platform::RowSet &dados, const QString &nomeEntidade)
{
    // The action needs the window, but it is passed to that window's constructor. It therefore
    // captures this pointer by reference, and the pointer is filled in afterwards.
    JanelaOpcoesRelatorio *j = nullptr;
    JanelaOpcoesRelatorio janela(
        QStringLiteral("frmConfigRelPlano"), QString::fromUtf8("Configurações do Relatório do Planco de Contas"),
        QString::fromUtf8("Opções do Relatório"), {QString::fromUtf8("Imprimir Função e Funcionamento da Conta no Relatório")},
        [&] { showPreview(RelatorioPlanoContas(dados, nomeEntidade, QDate::currentDate(), j->marcada(0)).prepare()); },
        platform::mainWindow());
    // Must come before the window is run: until here the pointer is null and the action would read
    // through it.
    j = &janela;
    ExecutaOpcoes(janela);
}

// Starts from the common registry window and adds what the shared description can't hold: the
// labels of this window, its filter switch and the numbering of new accounts.
TCadastroBase *CriaPlanoContasUnico(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoPlanoContasUnico(), principal.NomeEntidade);
    janela->PageControl1->setTabText(0, QStringLiteral("Consultar"));
    janela->PageControl1->setTabText(1, QStringLiteral("Cadastrar"));
    // Counting from zero, this is the ninth entry of the box. Only its label changes, so the entry
    // must keep its place in the list that TCadastroBase fills.
    janela->ComboBox2->setItemText(8, QStringLiteral("Diferente de"));
    // A switch kept as a dynamic property, off at first. Whoever opens the window can set it to
    // true to apply the PLCEXTRA = 'S' condition of the description.
    janela->setProperty("SomenteContasExtra", false);
    // The property is read at each call, so a change made after the window is created still
    // counts. The captured pointer stays good because the function is stored in the window itself.
    janela->condicaoSeletorAtiva = [janela] { return janela->property("SomenteContasExtra").toBool(); };
    // A new account takes the next value of the generator at once.
    janela->aoMudarEstado = [](TCadastroBase &j) {
        platform::RowSet &d = j.dados();
        // The insert test leaves existing accounts with their number, and the null test means a
        // second state change during the same insertion doesn't use up another generator value.
        if (d.state() == platform::RowSet::State::Insert && d.isNull(QStringLiteral("PLCCOD"))) {
            d.setFieldValue(QStringLiteral("PLCCOD"),
                            ProximoValorGerador(j.logica().db(), QStringLiteral("GEN_PLANOCONTAS_ID")));
            // The number is also written to the edit, taken back from the field so that the window
            // shows exactly what the record holds.
            j.defineTexto(QStringLiteral("PLCCOD"), d.fieldValue(QStringLiteral("PLCCOD")).toString());
        }
    };
    return janela;
}

}
