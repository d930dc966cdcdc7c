// Extra-budget accounts: each of a power, tied to an account of the chart,
// with optional defaults and its opening balances per budget unit; every
// change goes to the change log.
#include "EditConsulta.h"
#include "EditorDetalhe.h"
#include "FPlanoContasUnico.h"
#include "ListagemCadastro.h"
#include "ModuloCadastros.h"
#include "TCadastroBase.h"
#include "uDMDados.h"

#include "platform/MainWindow.h"
#include "platform/Text.h"
#include "registries/MascaraConta.h"
#include "platform/AvisosBanco.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "platform/RowSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QTabWidget>
#include <QVBoxLayout>

namespace registries {

using namespace platform::report;

namespace {

// The name queries all take the code as PARAM1, the name under which nomePorCodigo binds it; a
// query added here for that function must keep the parameter name and return the name as its first
// column.
const QString SqlNomePessoa = QStringLiteral("SELECT PESNOME FROM PESSOA WHERE PESCOD = :PARAM1");
const QString SqlNomeConta = QStringLiteral("SELECT CONNOME FROM CONTA WHERE CONCOD = :PARAM1");
const QString SqlNomeHistorico = QStringLiteral("SELECT HISNOME FROM HISTORICOPADRAO WHERE HISCOD = :PARAM1");
// Unlike the other lookups this one returns a second column, PLCNATUREZA, which the account
// lookup's aoConsultar reads to show the nature of the balance.
const QString SqlContaPlano = QStringLiteral("SELECT PLCNOME, PLCNATUREZA FROM PLANOCONTAS WHERE PLCCONTA = :PARAM1");
const QString MensagemReservada = QString::fromUtf8("Edição da Conta reservada ao Sistema Varneo Municipal!");
// Compared as a prefix of CEONOME in mostraConta, with case significant: "RESTOS A PAGAR 2020"
// matches, "Restos a Pagar" does not.
const QString RestosAPagar = QStringLiteral("RESTOS A PAGAR");
// Shown texts for the stored types "D" and "C". The grid, the log and the report get them through
// tipoSaldo, and the entry combo lists the same two.
const QString TipoDevedor = QStringLiteral("D - Devedor (+)");
const QString TipoCredor = QStringLiteral("C - Credor (-)");

// The balances of an account, with the unit's code and name beside each.
const QString SqlSaldos = QStringLiteral(
    "SELECT S.*, S.SCEORGAO || '.' || S.SCEUNIDADE AS CODIGO, U.UNDNOME AS UNIDADEORCAMENTARIA "
    "FROM SALDO_CONTA_EXTRA S LEFT JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = S.SCEORGAO "
    "AND U.UNDCODIGO = S.SCEUNIDADE WHERE S.SCECOD = :CEOCOD");

// Turns a code into a 64-bit integer for binding, going through its trimmed text: " 12 " gives 12.
// Text that is not a whole number, or does not fit, gives 0 rather than an error, so the lookup
// then runs for code 0.
QVariant codigoInteiro(const QVariant &v)
{
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(qint64(0));
}

// Returns the trimmed name for a code, or an empty string when the code is blank, no row has it,
// or the row's name is blank. The check that drops unknown defaults relies on this empty result,
// so it must not be replaced by a placeholder text.
QString nomePorCodigo(platform::Database &db, const QString &sql, const QVariant &codigo)
{
    // A blank code is answered without a query; otherwise codigoInteiro would turn it into 0 and
    // the lookup would run for code 0.
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty())
        return {};
    return db.scalar(sql, {{QStringLiteral("PARAM1"), codigoInteiro(codigo)}}).toString().trimmed();
}

// Translates the stored type to its shown text. Null or any value other than "D" and "C" gives an
// empty string, so an undefined type shows as blank instead of as a debit.
QString tipoSaldo(const QVariant &v)
{
    const QString t = v.toString().trimmed();
    return t == QLatin1String("D") ? TipoDevedor : t == QLatin1String("C") ? TipoCredor : QString();
}

// "Saving a pending account first": a record in insert or edit is saved
// without the question; a refusal of that save ends the caller.
void salvaContaPendente(TCadastroBase &janela)
{
    if (!janela.dados().editing())
        return;
    // Has to be set before the click handler runs, since it is the handler that does the saving.
    janela.logica().SalvarSemPerguntar = true;
    janela.btnsalvarClick();
    // The click handler hands back no result here, so the record's state tells the outcome: still
    // in insert or edit means it was not saved, and the balance action that asked for the save
    // must not go on.
    if (janela.dados().editing())
        platform::silentAbort();
}

}

// The stored digits must agree with the list values of CEOPODER in the description and with the
// digits set in aoMudarEstado. Null or another value gives an empty name.
QString NomePoder(const QVariant &poder)
{
    const QString p = poder.toString().trimmed();
    return p == QLatin1String("1") ? QStringLiteral("Executivo") : p == QLatin1String("2") ? QStringLiteral("Legislativo")
                                                                                         : QString();
}

// Columns computed for the change log, which record readable values beside the stored codes. Each
// one is worked out from the record passed in; Pessoa also needs the database, as the record holds
// just the person's code.
std::vector<CampoCalculado> CamposCalculadosContasExtra()
{
    return {{QStringLiteral("Poder"),
             [](platform::Database &, const platform::DataRecord &r) { return NomePoder(r.fieldValue(QStringLiteral("CEOPODER"))); }},
            {QStringLiteral("ContaAssociada"),
             [](platform::Database &, const platform::DataRecord &r) {
                 const QString conta = r.fieldValue(QStringLiteral("CEOCONTAPLANO")).toString().trimmed();
                 // The empty account is handled here so that FormataConta is not asked to apply
                 // its mask to nothing.
                 return conta.isEmpty() ? QString() : FormataConta(conta);
             }},
            {QStringLiteral("Natureza"),
             [](platform::Database &, const platform::DataRecord &r) {
                 return NomeNaturezaPlano(r.fieldValue(QStringLiteral("CEONATUREZASALDO")));
             }},
            {QStringLiteral("Pessoa"), [](platform::Database &db, const platform::DataRecord &r) {
                 return nomePorCodigo(db, SqlNomePessoa, r.fieldValue(QStringLiteral("CEOPESSOAPADRAO")));
             }}};
}

std::vector<CampoCalculado> CamposCalculadosSaldosExtra()
{
    return {{QStringLiteral("TipoSaldo"), [](platform::Database &, const platform::DataRecord &r) {
                 return tipoSaldo(r.fieldValue(QStringLiteral("SCETIPOSALDO")));
             }}};
}

// Builds the description once, on the first call, and returns the same object afterwards, so
// references to it stay valid. Its callbacks are shared by all windows of this registry: they
// capture nothing and work on the window or context handed to them, and must stay that way.
const DescricaoCadastro &DescricaoContasExtraOrcamentarias()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TContasExtraOrcamentarias");
        d.titulo = QString::fromUtf8("Contas Extra-Orçamentárias");
        d.tabela = QStringLiteral("CONTAS_EXTRAORC");
        d.sqlBase = QStringLiteral("SELECT * FROM CONTAS_EXTRAORC");
        // The key is the sequence, not the code the user sees. CEOCOD is derived from the power
        // and this sequence, while the balances refer to the account by CEOCODIGOSEQ.
        d.chave = QStringLiteral("CEOCODIGOSEQ");
        d.grupoDireitos = QString::fromUtf8("Contas Extra-Orçamentárias");
        d.camposBusca = {{QStringLiteral("Conta Extra"), QStringLiteral("CEOCOD")},
                         {QStringLiteral("Poder"), QStringLiteral("CEOPODER")},
                         {QStringLiteral("Nome"), QStringLiteral("CEONOME")},
                         {QString::fromUtf8("Abreviação"), QStringLiteral("CEOABREVIACAO")}};
        d.campoInicial = QStringLiteral("CEONOME");
        d.textoInicialCampo = QStringLiteral("Nome");
        d.ordemSegueCampo = true;
        d.grade = {{QStringLiteral("CEOCOD"), QStringLiteral("Conta Extra"), {}},
                   {QStringLiteral("CEOPODER"), QStringLiteral("Poder"), NomePoder},
                   {QStringLiteral("CEONOME"), QStringLiteral("Nome"), {}},
                   {QStringLiteral("CEOABREVIACAO"), QString::fromUtf8("Abreviação"), {}}};
        CampoEdicao codigo{QStringLiteral("CEOCOD"), QStringLiteral("Conta Extra:"), CampoEdicao::Inteiro};
        // Read-only because the code is put together when a new account is saved, in the derived
        // values below.
        codigo.somenteLeitura = true;
        CampoEdicao poder{QStringLiteral("CEOPODER"), QStringLiteral("Poder:"), CampoEdicao::Lista};
        poder.itens = {QStringLiteral("Executivo"), QStringLiteral("Legislativo")};
        // Values pair with the items by position: "Executivo" stores "1" and "Legislativo" stores
        // "2". Both lists must be reordered together.
        poder.valores = {QStringLiteral("1"), QStringLiteral("2")};
        CampoEdicao contaPlano{QStringLiteral("CEOCONTAPLANO"), QStringLiteral("Conta Associada:"), CampoEdicao::Texto};
        contaPlano.soDigitos = true;
        // A display text, distinct from the stored column CEONATUREZASALDO. The account lookup
        // fills it and aoIncluir reads it back to choose the type of a new balance.
        CampoEdicao natureza{QStringLiteral("NATUREZA_SALDO"), QStringLiteral("Natureza do Saldo:"), CampoEdicao::Texto};
        natureza.somenteLeitura = true;
        d.edicao = {codigo,
                    poder,
                    {QStringLiteral("CEONOME"), QStringLiteral("Nome:"), CampoEdicao::Texto},
                    {QStringLiteral("CEOABREVIACAO"), QString::fromUtf8("Abreviação:"), CampoEdicao::Texto},
                    contaPlano,
                    natureza,
                    {QStringLiteral("CEODATABERTURA"), QStringLiteral("Dt. Abertura:"), CampoEdicao::Data},
                    {QStringLiteral("CEOPESSOAPADRAO"), QStringLiteral("Pessoa Associada:"), CampoEdicao::Inteiro},
                    {QStringLiteral("CEOCONTAPADRAO"), QStringLiteral("Cnt Financeira Associada:"), CampoEdicao::Inteiro},
                    {QStringLiteral("CEOHISTORICOPADRAO"), QString::fromUtf8("Histórico Associado:"), CampoEdicao::Inteiro}};
        ConsultaCadastro plano = NovaConsulta(QStringLiteral("CEOCONTAPLANO"), QStringLiteral("ContaPlano"), SqlContaPlano,
                                              QStringLiteral("TPlanoContasUnico"));
        plano.escolhaTexto = true;
        plano.preparaSeletor = [](TCadastroBase &seletor) {
            // Passes the restriction to the picker as a dynamic property, set on the picker window
            // before the user chooses.
            seletor.setProperty("SomenteContasExtra", true);
            seletor.ComboBox1->setCurrentIndex(1);   // "Nome"
        };
        // Fills the nature text after each account lookup; r is null when no row was found. No
        // account typed gives a blank, nature "C" gives "Credora", and the rest, an unknown
        // account included, gives "Devedora". The check that stores CEONATUREZASALDO follows the
        // same rule, so the two must change together.
        plano.aoConsultar = [](TCadastroBase &j, const QSqlRecord *r) {
            const QString natureza = r ? r->value(QStringLiteral("PLCNATUREZA")).toString().trimmed() : QString();
            const bool semConta = j.textoDe(QStringLiteral("CEOCONTAPLANO")).trimmed().isEmpty();
            j.defineTexto(QStringLiteral("NATUREZA_SALDO"), semConta                         ? QString()
                                                            : natureza == QLatin1String("C") ? QStringLiteral("Credora")
                                                                                             : QStringLiteral("Devedora"));
        };
        plano.aposEscolher = [](TCadastroBase &j) {
            // The person edit is the first of the defaults, so entry goes on from there after a
            // pick. The edit is looked up by field name and may be absent, hence the test.
            if (QWidget *w = j.editDe(QStringLiteral("CEOPESSOAPADRAO")))
                w->setFocus();
        };
        d.consultas = {plano,
                       NovaConsulta(QStringLiteral("CEOPESSOAPADRAO"), QStringLiteral("Pessoa"), SqlNomePessoa,
                                    QStringLiteral("TPessoa"), 0, false, true),
                       NovaConsulta(QStringLiteral("CEOCONTAPADRAO"), QStringLiteral("ContaPadrao"), SqlNomeConta,
                                    QStringLiteral("TConta"), 0, false, true),
                       NovaConsulta(QStringLiteral("CEOHISTORICOPADRAO"), QStringLiteral("Historico"), SqlNomeHistorico,
                                    QStringLiteral("THistoricoPadrao"), 0, false, true)};
        // CEONATUREZASALDO has no edit of its own: its value comes from the check below that reads
        // the associated account, so a missing nature goes back to a missing account.
        d.obrigatorios = {{QStringLiteral("CEOCONTAPLANO"), {}}, {QStringLiteral("CEOPODER"), {}},
                          {QStringLiteral("CEONATUREZASALDO"), {}}};
        d.focoInsercao = d.focoEdicao = QStringLiteral("CEONOME");
        d.perguntaSalvar = true;
        d.perguntaExcluir = QString::fromUtf8("Excluir Conta Extra-Orçamentária?");
        // New accounts start as not reserved. The value "S" in this column is what makes the check
        // below refuse changes and deletion.
        d.valoresNovos = {{QStringLiteral("CEOUSOEXCLUSIVO"), QStringLiteral("N")}};
        // One check shared by alteration and deletion. It refuses when the column holds "S"; null
        // or any other value lets the operation through.
        const Checagem reservada = [](ContextoCadastro &ctx) {
            if (ctx.dados.fieldValue(QStringLiteral("CEOUSOEXCLUSIVO")).toString().trimmed() == QLatin1String("S"))
                Recusa(ctx, QString(), MensagemReservada);
        };
        d.antesDeAlterar = {reservada};
        // The reserved check comes first in the list, then the one for existing balances, which
        // would otherwise be left pointing to an account that is gone.
        d.antesDeExcluir = {reservada, [](ContextoCadastro &ctx) {
                                // One row is enough to prove that balances exist. The parameter is
                                // the sequence, since SCECOD holds CEOCODIGOSEQ and not the
                                // visible code.
                                if (ctx.db.exists(QStringLiteral("SELECT FIRST 1 SCECOD FROM SALDO_CONTA_EXTRA WHERE SCECOD = :C"),
                                                  {{QStringLiteral("C"), ctx.dados.fieldValue(QStringLiteral("CEOCODIGOSEQ"))}}))
                                    Recusa(ctx, QString(),
                                           QString::fromUtf8("A conta selecionada possui saldos iniciais. Exclusão negada!"));
                            }};
        // The abbreviation is checked before the save question.
        d.antesDeSalvar = {
            [](ContextoCadastro &ctx) {
                const QString abreviacao = ctx.dados.fieldValue(QStringLiteral("CEOABREVIACAO")).toString().trimmed();
                // A blank abbreviation is left to the required-field check further down, which has
                // its own message.
                if (abreviacao.isEmpty())
                    return;
                // While editing, the account's own row already holds the abbreviation and would
                // count as a duplicate, so its code is excluded. A new account has no row to
                // exclude and no code yet.
                const bool editando = ctx.dados.state() == platform::RowSet::State::Edit;
                // IS DISTINCT FROM also compares nulls: a row whose CEOCOD is null still counts as
                // another account, where a plain <> would leave it out. The search does not filter
                // by power, so an abbreviation is unique across both.
                const QString sql = QStringLiteral("SELECT FIRST 1 CEOCOD FROM CONTAS_EXTRAORC WHERE CEOABREVIACAO = :A") +
                                    (editando ? QStringLiteral(" AND CEOCOD IS DISTINCT FROM :C") : QString());
                platform::Params p{{QStringLiteral("A"), abreviacao}};
                // The parameter is bound under the same condition that puts :C in the text, so the
                // parameters match the statement.
                if (editando)
                    p.emplace_back(QStringLiteral("C"), ctx.dados.fieldValue(QStringLiteral("CEOCOD")));
                if (ctx.db.exists(sql, p))
                    Recusa(ctx, QStringLiteral("CEOABREVIACAO"), QString::fromUtf8("Abreviação já cadastrada."));
            }};
        d.checagens = {
            ExigePreenchido(QStringLiteral("CEONOME"), QStringLiteral("Preencha o campo Nome!")),
            ExigePreenchido(QStringLiteral("CEOABREVIACAO"), QString::fromUtf8("Preencha o campo Abreviação!")),
            // The balance nature is the associated account's: credit when
            // that account is a credit one, debit otherwise (an account the
            // chart does not hold included).
            [](ContextoCadastro &ctx) {
                const QString conta = ctx.dados.fieldValue(QStringLiteral("CEOCONTAPLANO")).toString().trimmed();
                // Without an account there is nothing to derive from; the nature keeps the value
                // it had.
                if (conta.isEmpty())
                    return;
                // Read from the chart again at the time of saving rather than taken from the text
                // on the window, so the stored nature follows the chart's current row. No row
                // gives an empty text, which the next step stores as "D".
                const QString n = ctx.db.scalar(QStringLiteral("SELECT PLCNATUREZA FROM PLANOCONTAS WHERE PLCCONTA = :PARAM1"),
                                                {{QStringLiteral("PARAM1"), conta}})
                                      .toString()
                                      .trimmed();
                ctx.dados.setFieldValue(QStringLiteral("CEONATUREZASALDO"),
                                        n == QLatin1String("C") ? QStringLiteral("C") : QStringLiteral("D"));
            },
            // A default that names no row is dropped.
            [](ContextoCadastro &ctx) {
                // Each default column with the query that proves its code exists. A new default
                // must be added here as well as to the lookups, or an unknown code would be
                // stored.
                const std::pair<const char *, const QString *> padroes[] = {{"CEOPESSOAPADRAO", &SqlNomePessoa},
                                                                            {"CEOCONTAPADRAO", &SqlNomeConta},
                                                                            {"CEOHISTORICOPADRAO", &SqlNomeHistorico}};
                for (const auto &[coluna, sql] : padroes) {
                    const QString c = QString::fromLatin1(coluna);
                    const QVariant v = ctx.dados.fieldValue(c);
                    // Blank codes are skipped, since they are already valid as optional. A code
                    // whose name comes back empty is set to null without a message, so the save
                    // goes on without that default.
                    if (!v.isNull() && !v.toString().trimmed().isEmpty() && nomePorCodigo(ctx.db, *sql, v).isEmpty())
                        ctx.dados.setFieldValue(c, QVariant());
                }
            }};
        // A new account: its sequence, and its code from the power and the sequence.
        d.derivados = {[](ContextoCadastro &ctx) {
            // An account already saved keeps its sequence and code; renewing the sequence on an
            // edit would cut it off from the balances stored under the old one.
            if (ctx.dados.state() != platform::RowSet::State::Insert)
                return;
            const qint64 sequencia = ProximoValorGerador(ctx.db, QStringLiteral("GEN_CONTAS_EXTRAORC_ID"));
            ctx.dados.setFieldValue(QStringLiteral("CEOCODIGOSEQ"), sequencia);
            const QString poder = ctx.dados.fieldValue(QStringLiteral("CEOPODER")).toString().trimmed();
            // The power digit goes before the sequence padded to eight digits: power "1" and
            // sequence 37 give "1" + "00000037", stored as the number 100000037. The leading digit
            // keeps the codes of the two powers apart. With no power the code is left unset.
            if (!poder.isEmpty())
                ctx.dados.setFieldValue(QStringLiteral("CEOCOD"), (poder + ZerosAEsquerda(sequencia, 8)).toLongLong());
        }};
        d.consultaAposSalvar = false;
        // The auditor is given as a function, so dtmDados() is reached when the log needs it and
        // not while this description is being built.
        d.log = {QStringLiteral("CONTAS_EXTRAORC"), [] () -> TDBAuditor & { return dtmDados().dbauContasExtra_orc; },
                 QStringLiteral("CEOCOD"), CamposCalculadosContasExtra()};
        // Hands over the window's own row set, so the report covers the accounts currently listed
        // there.
        d.imprime = [](ContextoCadastro &ctx) { MostraOpcoesRelContas(ctx.db, ctx.dados, ctx.nomeEntidade); };
        return d;
    }();
    return d;
}

namespace {

// The window's own state beyond the pattern's: the second page control and
// the opening balances.
class SaldosContaExtra : public QObject {
public:
    // Being a child of the window, this object is destroyed with it, which is what lets it hold
    // the window by reference. The order below matters: the defaults tab exists before rows are
    // moved into it, and the editor exists before the entry fields are built inside it.
    explicit SaldosContaExtra(TCadastroBase &janela) : QObject(&janela), m_janela(janela)
    {
        setObjectName(QStringLiteral("SaldosContaExtra"));
        platform::Database &db = janela.logica().db();
        janela.PageControl1->setTabText(0, QStringLiteral("Consultar"));
        janela.PageControl1->setTabText(1, QStringLiteral("Cadastrar"));
        janela.ComboBox2->setItemText(8, QStringLiteral("Diferente de"));

        PageControl2 = new QTabWidget(janela.PaginaCadastro);
        PageControl2->setObjectName(QStringLiteral("PageControl2"));
        // Created without a parent because addTab takes the page over. The defaults become tab 0
        // and the balances tab 1; the calls that enable or hide tabs further down use these
        // indexes.
        abaPadroes = new QWidget;
        abaPadroes->setObjectName(QStringLiteral("TabPadroes"));
        moveLinhasPadroes();
        PageControl2->addTab(abaPadroes, QString::fromUtf8("Padrões para Conta Extra (opcionais)"));

        abaSaldos = new QWidget;
        abaSaldos->setObjectName(QStringLiteral("TabSaldos"));
        auto *ls = new QVBoxLayout(abaSaldos);
        // CODIGO and UNIDADEORCAMENTARIA are not columns of the balances table: they come from the
        // join in SqlSaldos, and grava fills them for a row just entered. A null balance shows as
        // blank, so it is not taken for a zero.
        editor = new EditorDetalhe(db, QStringLiteral("SALDO_CONTA_EXTRA"),
                                   {{QStringLiteral("CODIGO"), QString::fromUtf8("Cód."), {}},
                                    {QStringLiteral("UNIDADEORCAMENTARIA"), QString::fromUtf8("Unidade Orçamentária"), {}},
                                    {QStringLiteral("SCESALDO"), QStringLiteral("Saldo Inicial R$"),
                                     [](const QVariant &v) { return v.isNull() ? QString() : Currency::fromVariant(v).formatBr(); }},
                                    {QStringLiteral("SCETIPOSALDO"), QStringLiteral("Tipo Saldo"), tipoSaldo}},
                                   abaSaldos);
        editor->setObjectName(QStringLiteral("EditorSaldos"));
        ls->addWidget(editor);
        // Connects the entry edits as well, so it has to run after the editor has created
        // GrupoEntrada.
        montaEntrada();
        PageControl2->addTab(abaSaldos, QString::fromUtf8("Saldos de Balanço"));
        if (auto *l = qobject_cast<QVBoxLayout *>(janela.PaginaCadastro->layout()))
            l->insertWidget(1, PageControl2, 1);
        // Lets the window see the events of the widgets on both tabs. findChildren returns those
        // that exist at this moment, so this must stay after both tabs are built; a widget added
        // later would need its own filter.
        for (QWidget *w : PageControl2->findChildren<QWidget *>())
            w->installEventFilter(&janela);

        platform::RowSet &s = editor->dados();
        // consultaUnidade and grava write null for a unit not found or an input left blank;
        // marking the fields as required is what keeps such a row from being accepted.
        for (const char *c : {"SCEORGAO", "SCEUNIDADE", "SCEDATA", "SCESALDO", "SCETIPOSALDO"})
            s.setRequired(QString::fromLatin1(c));
        editor->perguntaExcluir = QStringLiteral("Deseja realmente excluir este registro?");
        editor->log = {QStringLiteral("SALDO_CONTA_EXTRA"), [] () -> TDBAuditor & { return dtmDados().dbauSaldo_contaextra; },
                       QStringLiteral("CEOCOD"), CamposCalculadosSaldosExtra()};
        // Balance buttons are checked against the rights of the accounts window's class, so the
        // balances need no separate entry in the rights.
        editor->exigeDireito = [this](const QString &botao) {
            ExigeDireitoBotao(m_janela.logica().descricao().classe, botao);
        };
        // A balance is tied to its account by the sequence, which a new account receives when it
        // is saved. Saving first ensures that grava finds one.
        editor->antesDaAcao = [this] { salvaContaPendente(m_janela); };
        editor->carrega = [this] { carrega(); };
        editor->aoIncluir = [this] { aoIncluir(); };
        editor->grava = [this] { grava(); };
        editor->focaInclusao = editor->focaAlteracao = [this] { edtCodigoUnidade->setFocus(); };
        editor->aposGravar = [this] { editor->btnIncluir->setFocus(); };
        editor->aposExcluir = [this] { editor->btnIncluir->setFocus(); };
        // While a balance is being edited the window is locked and the defaults tab disabled, so
        // the account cannot change under the open row. The unit picker is the opposite case: it
        // is enabled just for that time.
        editor->aoMudarEstado = [this](bool editando) {
            EditorDetalhe::TravaJanela(m_janela, editando);
            PageControl2->setTabEnabled(0, !editando);
            btnUnidade->setEnabled(editando);
        };

        janela.aoRolar = [this](TCadastroBase &j) { mostraConta(j); };
        janela.aoMudarEstado = [this](TCadastroBase &j) { aoMudarEstado(j); };
        platform::RowSet &d = janela.dados();
        // Captures the handler already installed before replacing it, and runs it first, so the
        // window's own steps after a save are kept. It is called without a test, so it must be set
        // before this object is created.
        d.afterPost = [this, anterior = d.afterPost] {
            anterior();
            // The saved account's balances, ready for entry.
            PageControl2->setTabEnabled(1, true);
            PageControl2->setCurrentWidget(abaSaldos);
            mostraConta(m_janela);
            editor->btnIncluir->setFocus();
        };
        // Cancelling a new account would otherwise leave the balances tab disabled. The balances
        // shown are then those of the record that became current again.
        d.afterCancel = [this, anterior = d.afterCancel] {
            anterior();
            PageControl2->setTabEnabled(1, true);
            mostraConta(m_janela);
        };
    }

    // The three default rows (code, look-up and name) go to the defaults tab.
    void moveLinhasPadroes()
    {
        auto *destino = new QFormLayout(abaPadroes);
        // Moves the rows the window has already built instead of creating new edits, so the
        // lookups attached to them and access through editDe go on working.
        m_janela.moveLinhas({QStringLiteral("CEOPESSOAPADRAO"), QStringLiteral("CEOCONTAPADRAO"),
                             QStringLiteral("CEOHISTORICOPADRAO")},
                            *destino);
    }

    void montaEntrada()
    {
        auto *form = new QFormLayout(editor->GrupoEntrada);
        const LinhaConsulta unidade = NovaLinhaConsulta(editor->GrupoEntrada, QStringLiteral("CodigoUnidade"),
                                                        QStringLiteral("Unidade"));
        edtCodigoUnidade = unidade.codigo;
        btnUnidade = unidade.botao;
        // Starts disabled; aoMudarEstado of the editor enables it when a balance goes into insert
        // or edit.
        btnUnidade->setEnabled(false);
        edtNomeUnidade = unidade.nome;
        form->addRow(QString::fromUtf8("Código"), unidade.linha);
        edtSaldo = new QLineEdit(editor->GrupoEntrada);
        edtSaldo->setObjectName(QStringLiteral("edtSaldo"));
        edtSaldo->setAlignment(Qt::AlignRight);
        form->addRow(QStringLiteral("Saldo Inicial R$"), edtSaldo);
        cbTipoSaldo = new QComboBox(editor->GrupoEntrada);
        cbTipoSaldo->setObjectName(QStringLiteral("cbTipoSaldo"));
        // The order is part of the data: carrega and grava take index 0 as "D" and index 1 as "C".
        cbTipoSaldo->addItems({TipoDevedor, TipoCredor});
        form->addRow(QStringLiteral("Tipo de Saldo"), cbTipoSaldo);
        edtData = new QLineEdit(editor->GrupoEntrada);
        edtData->setObjectName(QStringLiteral("edtData"));
        // With this mask the text of an empty date is "//" and not an empty string, which is why
        // grava looks for digits to know whether a date was typed.
        edtData->setInputMask(QStringLiteral("99/99/9999;_"));
        form->addRow(QStringLiteral("Data"), edtData);
        // textChanged also fires for text set by code. The picker depends on this, as setting the
        // code is what runs the lookup, and carrega has to block it with m_carregando.
        connect(edtCodigoUnidade, &QLineEdit::textChanged, this,
                [this] { platform::runHandler([this] { consultaUnidade(); }); });
        connect(btnUnidade, &QPushButton::clicked, this, [this] { platform::runHandler([this] { escolheUnidade(); }); });
    }

    // The unit of the unified code typed (its dot left out): organ, unit, name.
    void consultaUnidade()
    {
        platform::RowSet &s = editor->dados();
        // Leaves when no balance is being edited or when carrega is the one changing the text;
        // without the second test, merely showing a row would write to its fields.
        if (!s.editing() || m_carregando)
            return;
        // The dot is for reading only: "02.01" is searched as "0201", and typing it without the
        // dot finds the same unit.
        const QString codigo = edtCodigoUnidade->text().remove(QLatin1Char('.')).trimmed();
        if (codigo.isEmpty())
            return;
        platform::Query q = m_janela.logica().db().query(
            QStringLiteral("SELECT UNDCODORGAO, UNDCODIGO, UNDNOME FROM UNIDADEORCAMENTARIA WHERE UNDUNIFICADO = :PARAM1"));
        q.bind(QStringLiteral("PARAM1"), codigo).exec();
        const bool achou = q.next();
        // Null for all three columns when nothing was found. While the user is still typing,
        // "02.0" searches "020" and, if no unit has that code, clears the organ, the unit and the
        // name, so a previous unit does not stay behind a code that no longer matches.
        const auto valor = [&](const char *c) { return achou ? QVariant(q.text(QString::fromLatin1(c)).trimmed()) : QVariant(); };
        s.setFieldValue(QStringLiteral("SCEORGAO"), valor("UNDCODORGAO"));
        s.setFieldValue(QStringLiteral("SCEUNIDADE"), valor("UNDCODIGO"));
        edtNomeUnidade->setText(valor("UNDNOME").toString());
    }

    // The budget-unit picker: only a picked row counts.
    void escolheUnidade()
    {
        // The picker needs the main window to open over and a balance in edit to receive the
        // choice.
        if (!platform::mainWindow() || !editor->dados().editing())
            return;
        const Escolha e = AbreSeletor(QStringLiteral("TUnidadesOrcamentarias"), *platform::mainWindow());
        if (e.Tag == 0)
            return;
        // The picked row comes back as a number, so its leading zeros are restored before the dot
        // goes in: 201 becomes "0201" and then "02.01". Setting the text runs consultaUnidade,
        // which fills the organ, the unit and the name.
        const QString codigo = ZerosAEsquerda(e.Tag, 4);
        edtCodigoUnidade->setText(codigo.left(2) + QLatin1Char('.') + codigo.mid(2));
        edtNomeUnidade->setFocus();
    }

    // Copies the current balance to the entry fields, or blanks them when there is no row, so
    // nothing of the previous account stays in view.
    void carrega()
    {
        const platform::RowSet &s = editor->dados();
        // A row being inserted counts as a row even if the set was empty before, so that the date
        // and type given by aoIncluir show up.
        const bool linha = s.editing() || !s.isEmpty();
        // Held during the whole copy: setting the code fires textChanged, and consultaUnidade must
        // take it as display and not as input.
        m_carregando = true;
        const QString orgao = linha ? s.fieldValue(QStringLiteral("SCEORGAO")).toString().trimmed() : QString();
        const QString unidade = linha ? s.fieldValue(QStringLiteral("SCEUNIDADE")).toString().trimmed() : QString();
        // The dot is left out when both parts are missing, so an empty row shows an empty edit and
        // not a lone ".".
        edtCodigoUnidade->setText(orgao.isEmpty() && unidade.isEmpty() ? QString() : orgao + QLatin1Char('.') + unidade);
        edtNomeUnidade->setText(linha ? s.fieldValue(QStringLiteral("UNIDADEORCAMENTARIA")).toString().trimmed() : QString());
        const QVariant saldo = linha ? s.fieldValue(QStringLiteral("SCESALDO")) : QVariant();
        edtSaldo->setText(saldo.isNull() ? QString() : Currency::fromVariant(saldo).formatBr());
        const QDate data = linha ? s.fieldValue(QStringLiteral("SCEDATA")).toDate() : QDate();
        edtData->setText(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        const QString tipo = linha ? s.fieldValue(QStringLiteral("SCETIPOSALDO")).toString().trimmed() : QString();
        // Index -1 leaves the combo without a choice, so a missing type is visible and grava
        // writes it back as null.
        cbTipoSaldo->setCurrentIndex(tipo == QLatin1String("D") ? 0 : tipo == QLatin1String("C") ? 1 : -1);
        m_carregando = false;
    }

    // A new balance: dated 1 January of the entity's exercise, of the type of
    // the account's nature.
    void aoIncluir()
    {
        platform::RowSet &s = editor->dados();
        // Falls back to the current year when there is no main window or its exercise is not
        // positive. An exercise of 2023 gives 01/01/2023, even if the balance is entered later.
        const int exercicio = platform::mainWindow() && platform::mainWindow()->ExercicioEntidade > 0 ? platform::mainWindow()->ExercicioEntidade
                                                                            : QDate::currentDate().year();
        s.setFieldValue(QStringLiteral("SCEDATA"), QDate(exercicio, 1, 1));
        // Compared with the exact texts written by the account lookup; changing the wording there
        // without changing it here would leave new balances without a type. A blank nature gives
        // null and the user chooses.
        const QString natureza = m_janela.textoDe(QStringLiteral("NATUREZA_SALDO"));
        s.setFieldValue(QStringLiteral("SCETIPOSALDO"),
                        natureza == QLatin1String("Credora") ? QVariant(QStringLiteral("C"))
                        : natureza == QLatin1String("Devedora") ? QVariant(QStringLiteral("D")) : QVariant());
    }

    // Copies the entry fields to the row before it is saved. The organ and the unit are not read
    // from the edit here, as consultaUnidade wrote them when the code changed.
    void grava()
    {
        platform::RowSet &s = editor->dados();
        const QVariant sequencia = m_janela.dados().fieldValue(QStringLiteral("CEOCODIGOSEQ"));
        // Both columns get the account's sequence. SCECOD is the link that SqlSaldos filters by;
        // CEOCOD is the key the log of the balances is set up with.
        s.setFieldValue(QStringLiteral("CEOCOD"), sequencia);
        s.setFieldValue(QStringLiteral("SCECOD"), sequencia);
        const QString saldo = edtSaldo->text().trimmed();
        // A blank amount is stored as null and not as zero, so the required field reports it; a
        // zero has to be typed.
        s.setFieldValue(QStringLiteral("SCESALDO"), saldo.isEmpty() ? QVariant() : QVariant::fromValue(ValorDigitado(saldo)));
        const int tipo = cbTipoSaldo->currentIndex();
        s.setFieldValue(QStringLiteral("SCETIPOSALDO"),
                        tipo == 0 ? QVariant(QStringLiteral("D")) : tipo == 1 ? QVariant(QStringLiteral("C")) : QVariant());
        const QString data = edtData->text();
        // Any digit means a date was started, and it must then be a real one: "31/02/2024" raises
        // the conversion error. With no digit the date is null and falls to the required-field
        // rule.
        if (!SoDigitos(data).isEmpty()) {
            const QDate d = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid())
                throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(data));
            s.setFieldValue(QStringLiteral("SCEDATA"), d);
        } else {
            s.setFieldValue(QStringLiteral("SCEDATA"), QVariant());
        }
        const QString orgao = s.fieldValue(QStringLiteral("SCEORGAO")).toString().trimmed();
        const QString unidade = s.fieldValue(QStringLiteral("SCEUNIDADE")).toString().trimmed();
        // These two are display columns. Filling them here lets the grid show the unit's code and
        // name without reading the joined query again.
        s.setFieldValue(QStringLiteral("CODIGO"), orgao + QLatin1Char('.') + unidade);
        s.setFieldValue(QStringLiteral("UNIDADEORCAMENTARIA"), edtNomeUnidade->text());
    }

    // A current account: its balances tab (hidden for "RESTOS A PAGAR") and
    // its balances; none while a new account is entered.
    void mostraConta(TCadastroBase &j)
    {
        const platform::RowSet &d = j.dados();
        // A new account counts even when the listing is empty, because its name is in the record
        // being edited.
        const bool temConta = !d.isEmpty() || d.editing();
        const QString nome = temConta ? d.fieldValue(QStringLiteral("CEONOME")).toString() : QString();
        // A prefix test, so names that go on after the text are hidden too. With no account the
        // name is empty and the tab shows.
        PageControl2->setTabVisible(1, !nome.startsWith(RestosAPagar));
        if (!temConta || d.state() == platform::RowSet::State::Insert) {
            // A condition that is never true opens the set with its columns but no rows: there is
            // no account yet, or the new one has no sequence to search by.
            editor->abre(QStringLiteral("SELECT * FROM SALDO_CONTA_EXTRA WHERE 1 = 0"), {});
            return;
        }
        // The parameter is called CEOCOD but carries CEOCODIGOSEQ, the value stored in SCECOD.
        // Passing the visible code, such as 100000037 instead of 37, would not find the account's
        // balances.
        editor->abre(SqlSaldos, {{QStringLiteral("CEOCOD"), d.fieldValue(QStringLiteral("CEOCODIGOSEQ"))}});
    }

    void aoMudarEstado(TCadastroBase &j)
    {
        // Opening the balances below comes back here through the balances' state.
        if (m_mudando)
            return;
        m_mudando = true;
        // Clears the flag on any exit. If a query below threw and the flag stayed set, later state
        // changes would be ignored.
        const auto fim = qScopeGuard([this] { m_mudando = false; });
        platform::RowSet &d = j.dados();
        // The power is locked in all states: a new account takes it from the entity, and a saved
        // one has it as the first digit of its code, which is not rebuilt on an edit.
        if (QWidget *p = j.editDe(QStringLiteral("CEOPODER")))
            p->setEnabled(false);
        const bool inserindo = d.state() == platform::RowSet::State::Insert;
        // The defaults' edits left the group box: they follow its enabling.
        abaPadroes->setEnabled(d.editing());
        // A new account has no sequence to tie balances to, so the tab stays closed until the
        // save; entry starts on the defaults tab.
        PageControl2->setTabEnabled(1, !inserindo);
        if (inserindo) {
            PageControl2->setCurrentWidget(abaPadroes);
            editor->abre(QStringLiteral("SELECT * FROM SALDO_CONTA_EXTRA WHERE 1 = 0"), {});
            // A power already in the record is kept. An entity type outside 1 to 3, or no entity
            // row at all, which reads as 0, sets nothing and leaves the required field empty.
            if (d.isNull(QStringLiteral("CEOPODER"))) {
                // The power of the entity: 1 or 3 executive, 2 legislative.
                const int tipo = j.logica().db().scalar(QStringLiteral("SELECT FIRST 1 ENTTIPO FROM ENTIDADE")).toInt();
                const QString poder = tipo == 1 || tipo == 3 ? QStringLiteral("1") : tipo == 2 ? QStringLiteral("2") : QString();
                if (!poder.isEmpty()) {
                    d.setFieldValue(QStringLiteral("CEOPODER"), poder);
                    // The record takes the stored digit and the edit takes the name, so both are
                    // set; for a type 3 entity these are "1" and "Executivo".
                    j.defineTexto(QStringLiteral("CEOPODER"), NomePoder(poder));
                }
            }
        }
    }

    // The window is also this object's parent, so the reference cannot outlive it.
    TCadastroBase &m_janela;
    QTabWidget *PageControl2 = nullptr;
    QWidget *abaPadroes = nullptr, *abaSaldos = nullptr;
    // Belongs to the balances page through Qt's parent chain, so it is not deleted here.
    // SaldosDaContaExtra hands this pointer out, and it is valid as long as the window is.
    EditorDetalhe *editor = nullptr;
    QLineEdit *edtCodigoUnidade = nullptr, *edtNomeUnidade = nullptr, *edtSaldo = nullptr, *edtData = nullptr;
    QPushButton *btnUnidade = nullptr;
    QComboBox *cbTipoSaldo = nullptr;
    // True while carrega fills the entry fields; consultaUnidade then leaves the row alone.
    bool m_carregando = false;
    // True while aoMudarEstado runs, to stop the call that comes back through the editor.
    bool m_mudando = false;
};

}

// Finds the balances editor by the object name given in the constructor, which must stay the same
// in both places. Returns null for a window that has no such child, so the caller has to test the
// result.
EditorDetalhe *SaldosDaContaExtra(TCadastroBase &janela)
{
    auto *s = janela.findChild<SaldosContaExtra *>(QStringLiteral("SaldosContaExtra"), Qt::FindDirectChildrenOnly);
    return s ? s->editor : nullptr;
}

TCadastroBase *CriaContasExtraOrcamentarias(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoContasExtraOrcamentarias(), principal.NomeEntidade);
    // The result is not kept because the window owns it. It is created after the window, whose
    // pages, edits and row-set handlers it changes.
    new SaldosContaExtra(*janela);
    return janela;
}

// --- Report ------------------------------------------------------------------

Report RelatorioContasExtra(platform::Database &db, const platform::RowSet &contas, const QString &nomeEntidade,
                            const QDate &data, bool padroes, bool saldos)
{
    Report r;
    r.name = QString::fromUtf8("Relatorio de Contas Extra-orçamentárias");
    CabecalhoCadastros(r, r.name, nomeEntidade, data,
                       {{QString::fromUtf8("Cód."), 25}, {QStringLiteral("Nome"), 60}, {QString::fromUtf8("Abreviação"), 30},
                        {QStringLiteral("Poder"), 22}, {QStringLiteral("Conta Associada"), 33},
                        {QStringLiteral("Natureza do Saldo"), 20}});
    r.variables[QStringLiteral("ENTNOME")] = nomeEntidade;
    DefineRodapeCadastros(r, QString::fromUtf8("Sistema VARNEO - Módulo: Execução Extra-Orçamentária e Financeira"));
    const Font fonte = FonteCadastros(false);
    const Font negrito = FonteCadastros(true);

    // The accounts of the listing, their defaults' names read in one pass.
    const QStringList colunas{QStringLiteral("CEOCODIGOSEQ"), QStringLiteral("CEOCOD"),        QStringLiteral("CEONOME"),
                              QStringLiteral("CEOABREVIACAO"), QStringLiteral("PODER"),        QStringLiteral("CONTA"),
                              QStringLiteral("NATUREZA"),     QStringLiteral("CODPESSOA"),     QStringLiteral("PESSOA"),
                              QStringLiteral("CNT_COD"),      QStringLiteral("CNT"),           QStringLiteral("HIS_COD"),
                              QStringLiteral("HIS")};
    // The values appended for each account follow this order, and the bands refer to the columns
    // by these names. CEOCODIGOSEQ is not printed: it links an account to its balances.
    Rows linhas(colunas);
    std::map<QString, QString> pessoas, contasBanco, historicos;
    // Loads a code and name query into a map, with the code as trimmed text. The codes of the
    // accounts are turned to text the same way, which is what makes the two match.
    const auto nomes = [&db](const QString &sql, std::map<QString, QString> &destino) {
        platform::Query q = db.query(sql);
        q.exec();
        while (q.next())
            destino[q.value(0).toString().trimmed()] = q.value(1).toString().trimmed();
    };
    // One query for each kind of default replaces a lookup per account, and the subqueries leave
    // out people, accounts and histories that no extra account uses. Without this option the maps
    // stay empty, and the band does not place those fields.
    if (padroes) {
        nomes(QStringLiteral("SELECT PESCOD, PESNOME FROM PESSOA WHERE PESCOD IN (SELECT CEOPESSOAPADRAO FROM CONTAS_EXTRAORC)"),
              pessoas);
        nomes(QStringLiteral("SELECT CONCOD, CONNOME FROM CONTA WHERE CONCOD IN (SELECT CEOCONTAPADRAO FROM CONTAS_EXTRAORC)"),
              contasBanco);
        nomes(QStringLiteral("SELECT HISCOD, HISNOME FROM HISTORICOPADRAO WHERE HISCOD IN "
                             "(SELECT CEOHISTORICOPADRAO FROM CONTAS_EXTRAORC)"),
              historicos);
    }
    const auto texto = [](const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); };
    // Uses find so that an unknown code gives a blank name and adds nothing to the map, which
    // operator[] would do.
    const auto nomeDe = [](const std::map<QString, QString> &m, const QString &codigo) {
        const auto it = m.find(codigo);
        return it == m.end() ? QString() : it->second;
    };
    // Reads by index, so the row set behind the window's listing does not have to be moved from
    // its current row.
    for (int i = 0; i < contas.recordCount(); ++i) {
        const auto v = [&](const char *c) { return contas.valueAt(i, QString::fromLatin1(c)); };
        const QString codigo = texto(v("CEOCOD"));
        bool ok = false;
        const qint64 numero = codigo.toLongLong(&ok);
        QString codigoFormatado = codigo;
        if (ok) {
            // "000.000.000;0": groups of three from the right.
            const QString digitos = QString::number(numero).rightJustified(9, QLatin1Char('0'));
            codigoFormatado = digitos.left(digitos.size() - 6) + QLatin1Char('.') + digitos.mid(digitos.size() - 6, 3) +
                              QLatin1Char('.') + digitos.right(3);
        }
        const QString plano = texto(v("CEOCONTAPLANO"));
        const QString pessoa = texto(v("CEOPESSOAPADRAO")), conta = texto(v("CEOCONTAPADRAO")),
                      historico = texto(v("CEOHISTORICOPADRAO"));
        linhas.append({v("CEOCODIGOSEQ"), codigoFormatado, texto(v("CEONOME")), texto(v("CEOABREVIACAO")),
                       NomePoder(v("CEOPODER")), plano.isEmpty() ? QString() : FormataConta(plano),
                       NomeNaturezaPlano(v("CEONATUREZASALDO")), pessoa, nomeDe(pessoas, pessoa), conta,
                       nomeDe(contasBanco, conta), historico, nomeDe(historicos, historico)});
    }
    r.master.rows = linhas;
    Band &b = r.master.band;
    b.height = 5;
    const double xs[] = {0, 25, 85, 115, 137, 170};
    const char *campos[] = {"CEOCOD", "CEONOME", "CEOABREVIACAO", "PODER", "CONTA", "NATUREZA"};
    for (int i = 0; i < 6; ++i) {
        // Each column reaches to the start of the next, so the first is 25 - 0 = 25 wide; the last
        // one takes what remains of the page width after 170.
        const double largura = (i == 5 ? LarguraCadastros : xs[i + 1]) - xs[i];
        b.add(Item::field({xs[i], 0, largura, 5}, QString::fromLatin1(campos[i]), i == 5 ? Align::Right : Align::Left)
                  .withFont(fonte));
    }
    if (padroes) {
        // Two more lines of height 5 for each account: the titles at 5 and the values at 10.
        // Without this height they would fall outside the band.
        b.height = 15;
        b.add(Item::label({10, 5, 60, 5}, QStringLiteral("Pessoa Associada")).withFont(negrito));
        b.add(Item::label({70, 5, 60, 5}, QStringLiteral("Cnt. Financeira Associada")).withFont(negrito));
        b.add(Item::label({130, 5, 60, 5}, QString::fromUtf8("Histórico Associado")).withFont(negrito));
        const std::pair<const char *, const char *> pares[] = {{"CODPESSOA", "PESSOA"}, {"CNT_COD", "CNT"}, {"HIS_COD", "HIS"}};
        double x = 10;
        for (const auto &[cod, nome] : pares) {
            // The code takes 12 and the name 48, which together make the step of 60 and put each
            // pair under its title at 10, 70 and 130.
            b.add(Item::field({x, 10, 12, 5}, QString::fromLatin1(cod)).withFont(fonte));
            b.add(Item::field({x + 12, 10, 48, 5}, QString::fromLatin1(nome)).withFont(fonte));
            x += 60;
        }
    }
    if (saldos) {
        // The balances of every listed account, read in one pass.
        std::map<qint64, std::vector<QVariantList>> porConta;
        // Reads the balances without filtering by account; detailRows later picks those of the
        // account being printed. The sort by organ and unit is kept within each account because
        // rows are added to its list in the order read.
        platform::Query q = db.query(
            QStringLiteral("SELECT S.SCECOD, S.SCEDATA, S.SCEORGAO || '.' || S.SCEUNIDADE AS CODIGO, U.UNDNOME, "
                           "S.SCESALDO, S.SCETIPOSALDO FROM SALDO_CONTA_EXTRA S LEFT JOIN UNIDADEORCAMENTARIA U ON "
                           "U.UNDCODORGAO = S.SCEORGAO AND U.UNDCODIGO = S.SCEUNIDADE ORDER BY S.SCEORGAO, S.SCEUNIDADE"));
        q.exec();
        while (q.next())
            porConta[q.value(0).toLongLong()].push_back(
                {q.value(1).toDate().toString(QStringLiteral("dd/MM/yyyy")), texto(q.value(2)), texto(q.value(3)),
                 Currency::fromVariant(q.value(4)).formatBr(), tipoSaldo(q.value(5))});
        auto detalhe = std::make_shared<DataLevel>();
        // The same key for all rows puts an account's balances in one group, so the titles in the
        // group header are not repeated between them.
        detalhe->groupKey = [](const Context &) { return QStringLiteral("1"); };
        detalhe->groupHeader.height = 5;
        const std::pair<double, const char *> titulos[] = {
            {10, "Data"}, {35, "Cód. Unid. Orç."}, {65, "Unid. Orç."}, {135, "Saldo Inicial R$"}, {165, "Tipo de Saldo"}};
        for (const auto &[x, t] : titulos)
            detalhe->groupHeader.add(Item::label({x, 0, 30, 5}, QString::fromUtf8(t)).withFont(negrito));
        detalhe->band.height = 5;
        detalhe->band.add(Item::field({10, 0, 25, 5}, QStringLiteral("SCEDATA")).withFont(fonte));
        detalhe->band.add(Item::field({35, 0, 30, 5}, QStringLiteral("CODIGO")).withFont(fonte));
        detalhe->band.add(Item::field({65, 0, 60, 5}, QStringLiteral("UNIDADEORCAMENTARIA")).withFont(fonte));
        // Right-aligned and ending at 160, which leaves a gap before the type at 165.
        detalhe->band.add(Item::field({125, 0, 35, 5}, QStringLiteral("SCESALDO"), Align::Right).withFont(fonte));
        detalhe->band.add(Item::field({165, 0, 25, 5}, QStringLiteral("TIPOSALDO")).withFont(fonte));
        r.master.detail = detalhe;
        // Captures the map by value because the report runs this function after
        // RelatorioContasExtra has returned, when a reference to the local map would be dangling.
        r.master.detailRows = [porConta](const Context &ctx) {
            Rows saldosDaConta(QStringList{QStringLiteral("SCEDATA"), QStringLiteral("CODIGO"),
                                           QStringLiteral("UNIDADEORCAMENTARIA"), QStringLiteral("SCESALDO"),
                                           QStringLiteral("TIPOSALDO")});
            // Matches the account's sequence with SCECOD, the key of the map. An account without
            // balances gets an empty set of rows.
            const auto it = porConta.find(ctx.field(QStringLiteral("CEOCODIGOSEQ")).toLongLong());
            if (it != porConta.end())
                for (const QVariantList &s : it->second)
                    saldosDaConta.append(s);
            return saldosDaConta;
        };
    }
    return r;
}

void MostraOpcoesRelContas(platform::Database &db, const platform::RowSet &contas, const QString &nomeEntidade)
{
    // The print callback is handed to the window's constructor, before the window can be named
    // inside it, so it goes through this pointer. It is set right after the construction and
    // before ExecutaOpcoes, and must not be used earlier.
    JanelaOpcoesRelatorio *j = nullptr;
    JanelaOpcoesRelatorio janela(
        QStringLiteral("frmOpcoesRelContas"), QString::fromUtf8("Sistema Varneo - Relatórios"),
        QString::fromUtf8("Opções de impressão"),
        {QString::fromUtf8("Imprimir Padrões (Opcionais)"), QString::fromUtf8("Imprimir Saldos de Balanço")},
        [&] {
            // The options are read when the user prints, by their position in the list above: 0
            // for the defaults and 1 for the balances. Reordering the list would swap the two
            // arguments.
            showPreview(RelatorioContasExtra(db, contas, nomeEntidade, QDate::currentDate(), j->marcada(0), j->marcada(1))
                            .prepare());
        },
        platform::mainWindow());
    j = &janela;
    // Runs while the window and the captured references are still alive; the window is a local and
    // is destroyed when this function returns.
    ExecutaOpcoes(janela);
}

}
