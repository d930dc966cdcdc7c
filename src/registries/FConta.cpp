// Bank accounts: each held by a managing unit at an agency.
#include "ListagemCadastro.h"
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Database.h"
#include "platform/Report.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <memory>

namespace registries {

using namespace platform::report;

namespace {

// These two statements serve both the look-ups and the checks of DescricaoConta, so a code whose
// name is shown is also one that the check accepts. The name must remain the first column, since
// EditConsulta reads that one.
const QString SqlNomeUnidade = QStringLiteral("SELECT UNINOME FROM UNIDADEGESTORA WHERE UNICOD = :PARAM1");
const QString SqlNomeAgencia = QStringLiteral("SELECT AGENOME FROM AGENCIA WHERE AGECOD = :PARAM1");

// The codes are those that the CONTIPO list in DescricaoConta stores, so a new kind has to be
// added in both places. Null counts as 0 and, like any unknown code, gives a single blank.
QString textoTipoConta(const QVariant &v)
{
    switch (v.isNull() ? 0 : v.toInt()) {
    case 1: return QStringLiteral("Movimento");
    case 2: return QStringLiteral("Vinculada");
    default: return QStringLiteral(" ");
    }
}

// Follows the same coding as the opening-balance list and SaldoDaAgencia: 1 is debit, 2 is credit.
// An account without a kind prints a blank.
QString textoTipoSaldo(const QVariant &v)
{
    switch (v.isNull() ? 0 : v.toInt()) {
    case 1: return QStringLiteral("D");
    case 2: return QStringLiteral("C");
    default: return QStringLiteral(" ");
    }
}

}

// Built once, on the first call, and shared by all windows of accounts. An account refers to two
// other registries, the managing unit and the agency, and each of these references gets a look-up
// for the user and an existence check before saving.
const DescricaoCadastro &DescricaoConta()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TConta");
        d.titulo = QString::fromUtf8("Contas Bancárias");
        d.tabela = QStringLiteral("CONTA");
        d.sqlBase = QStringLiteral("SELECT * FROM CONTA");
        d.chave = QStringLiteral("CONCOD");
        d.grupoDireitos = QString::fromUtf8("Contas Bancárias");
        d.camposBusca = {{QStringLiteral("Conta"), QStringLiteral("CONNOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("CONCOD")}};
        d.grade = {{QStringLiteral("CONCOD"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("CONNOME"), QStringLiteral("Conta"), {}},
                   {QStringLiteral("CONNUMERO"), QString::fromUtf8("Número"), {}},
                   {QStringLiteral("CONDV"), QStringLiteral("DV"), {}}};
        CampoEdicao nome{QStringLiteral("CONNOME"), QStringLiteral("Conta:"), CampoEdicao::Texto};
        nome.maiusculas = true;
        CampoEdicao tipo{QStringLiteral("CONTIPO"), QStringLiteral("Tipo:"), CampoEdicao::Lista};
        tipo.itens = {QStringLiteral("Movimento"), QStringLiteral("Vinculada")};
        // Parallel to itens: the value at a position is what the column stores for the text at
        // that position, so "Movimento" is stored as 1 and "Vinculada" as 2. Reordering one list
        // alone would change the meaning of stored accounts.
        tipo.valores = {1, 2};
        CampoEdicao dv{QStringLiteral("CONDV"), QStringLiteral("DV:"), CampoEdicao::Texto};
        dv.maiusculas = true;
        CampoEdicao saldoAtual{QStringLiteral("SALDOATUAL"), QStringLiteral("Saldo Atual:"), CampoEdicao::Texto};
        // Shown for information; the user enters only the opening balance, in CONSALDOINICIAL.
        saldoAtual.somenteLeitura = true;
        CampoEdicao tipoSaldo{QStringLiteral("CONTIPOSALDOINICIAL"), QStringLiteral("Tipo de Saldo Inicial:"),
                              CampoEdicao::Lista};
        tipoSaldo.itens = {QStringLiteral("Devedor"), QStringLiteral("Credor")};
        // The same codes that textoTipoSaldo prints and SaldoDaAgencia sums by. The field is
        // neither in obrigatorios nor in checagens, so it may stay null; such an account prints
        // without D or C and enters neither sum of its agency's total.
        tipoSaldo.valores = {1, 2};
        CampoEdicao codigo{QStringLiteral("CONCOD"), QString::fromUtf8("Código:"), CampoEdicao::Inteiro};
        // Hidden because SP_GEN_CONTA_ID supplies the key, which is also why it can stand among
        // the required fields without the user seeing it.
        codigo.oculto = true;
        d.edicao = {{QStringLiteral("CONUNIDADEGESTORA"), QStringLiteral("Unidade Gestora:"), CampoEdicao::Inteiro},
                    {QStringLiteral("CONAGENCIA"), QString::fromUtf8("Agência:"), CampoEdicao::Inteiro},
                    nome,
                    tipo,
                    {QStringLiteral("CONNUMERO"), QString::fromUtf8("Número:"), CampoEdicao::Inteiro},
                    dv,
                    {QStringLiteral("CONABREVIACAO"), QString::fromUtf8("Abreviação:"), CampoEdicao::Texto},
                    {QStringLiteral("CONSALDOINICIAL"), QStringLiteral("Saldo Inicial:"), CampoEdicao::Valor},
                    saldoAtual,
                    tipoSaldo,
                    codigo};
        // Each reference has its own picker: the unit's button opens TUnidadeGestora, the agency's
        // TAgencia. The picked code lands in the edit, and the name box then follows from the
        // statement given here.
        d.consultas = {NovaConsulta(QStringLiteral("CONUNIDADEGESTORA"), QStringLiteral("UnidadeGestora"), SqlNomeUnidade,
                                    QStringLiteral("TUnidadeGestora"), 0, false, true),
                       NovaConsulta(QStringLiteral("CONAGENCIA"), QStringLiteral("Agencia"), SqlNomeAgencia,
                                    QStringLiteral("TAgencia"), 0, false, true)};
        d.obrigatorios = {{QStringLiteral("CONCOD"), {}},      {QStringLiteral("CONNOME"), {}},
                          {QStringLiteral("CONNUMERO"), {}},   {QStringLiteral("CONDV"), {}},
                          {QStringLiteral("CONUNIDADEGESTORA"), {}}, {QStringLiteral("CONAGENCIA"), {}},
                          {QStringLiteral("CONTIPO"), {}}};
        d.focoInsercao = d.focoEdicao = QStringLiteral("CONUNIDADEGESTORA");
        d.perguntaExcluir = QStringLiteral("Excluir Conta?");
        // The plain fields only need a value, while the unit and the agency must be found by their
        // statements. A typed agency 50 that is not in AGENCIA is refused just as an empty one is.
        d.checagens = {
            ExigePreenchido(QStringLiteral("CONNOME"), QStringLiteral("Preencha o campo Conta")),
            ExigePreenchido(QStringLiteral("CONTIPO"), QStringLiteral("Preencha o campo Tipo")),
            ExigePreenchido(QStringLiteral("CONNUMERO"), QString::fromUtf8("Preencha o campo Número")),
            ExigePreenchido(QStringLiteral("CONDV"), QStringLiteral("Preencha o campo DV")),
            ExisteNaConsulta(QStringLiteral("CONUNIDADEGESTORA"), SqlNomeUnidade,
                             QStringLiteral("Preencha o campo Unidade Gestora"), true),
            ExisteNaConsulta(QStringLiteral("CONAGENCIA"), SqlNomeAgencia, QString::fromUtf8("Preencha o campo Agência"),
                             true)};
        // Unlike banks and agencies, accounts name neither a geradorAjuste nor any dependencias,
        // so this description adds no search for dependent rows before a delete.
        d.regraChave = RegraChave::Procedimento;
        d.procedimentoChave = QStringLiteral("SP_GEN_CONTA_ID");
        d.consultaAposSalvar = false;
        d.escolheAposSalvar = false;
        // The report runs its own queries on the window's connection, so it covers all accounts
        // that the join finds and not just the rows listed in the window. prepare runs before the
        // preview is shown.
        d.imprime = [](ContextoCadastro &ctx) {
            showPreview(ListagemContas(ctx.db, ctx.nomeEntidade, QDate::currentDate()).prepare());
        };
        return d;
    }();
    return d;
}

namespace {

// The join of the printed accounts: existing agency, bank and managing unit.
const QString JuncaoContas = QStringLiteral("FROM AGENCIA A, BANCO B, CONTA C, UNIDADEGESTORA U WHERE AGEBANCO = BANCOD "
                                            "AND CONAGENCIA = AGECOD AND CONUNIDADEGESTORA = UNICOD");

// Runs a statement for one level of the report and returns its rows in memory. The query is a
// local and ends with the function, so an outer level keeps no query open while the inner levels
// run theirs. The columns named in dobrar are trimmed and passed through RemoveAcentos.
Rows linhas(platform::Database &db, const QString &sql, const platform::Params &parametros,
            const QStringList &dobrar)
{
    platform::Query q = db.query(sql);
    q.bind(parametros).exec();
    Rows r = Rows::fromQuery(q);
    for (int i = 0; i < r.size(); ++i)
        for (const QString &c : dobrar) {
            const QVariant v = r.value(i, c);
            // Nulls are left as they are; converting them would turn a missing value into an empty
            // text.
            if (!v.isNull())
                r.setValue(i, c, RemoveAcentos(v.toString().trimmed()));
        }
    return r;
}

// Numbers the parameters by position: {"CONUNIDADEGESTORA", "AGEBANCO"} fills PARAM1 with the unit
// and PARAM2 with the bank. The order of the list must therefore match the statement. The context
// also reaches the fields of the outer levels, which is how the accounts' query gets a unit that
// the agency's rows do not hold.
platform::Params parametros(const Context &c, const QStringList &colunas)
{
    platform::Params p;
    for (int i = 0; i < colunas.size(); ++i)
        p.emplace_back(QStringLiteral("PARAM%1").arg(i + 1), c.field(colunas[i]));
    return p;
}

}

// Nets the opening balances of one unit's accounts at one agency and expresses the sign as a
// letter. Debits of 300.00 and credits of 500.00 give -200.00, returned as 200.00 with "C"; equal
// sums give zero with "D".
TotalAgencia SaldoDaAgencia(platform::Database &db, const QVariant &unidade, const QVariant &banco,
                            const QVariant &agencia)
{
    // Ends in an open comparison that the two calls below complete with 1 for debit or 2 for
    // credit. DISTINCT acts on the single row that SUM returns, not on the balances added, so two
    // accounts with 100.00 each still count as 200.00.
    const QString sql = QStringLiteral("SELECT DISTINCT SUM(CONSALDOINICIAL) ") + JuncaoContas +
                        QStringLiteral(" AND CONUNIDADEGESTORA = :PARAM1 AND AGEBANCO = :PARAM2 AND CONAGENCIA = :PARAM3\n"
                                       "AND CONTIPOSALDOINICIAL = ");
    const platform::Params p{{QStringLiteral("PARAM1"), unidade}, {QStringLiteral("PARAM2"), banco},
                             {QStringLiteral("PARAM3"), agencia}};
    // SUM gives null when no account has the kind asked for, so fromVariant may receive a null
    // here and in the next line.
    const Currency debito = Currency::fromVariant(db.scalar(sql + QLatin1Char('1'), p));
    const Currency credito = Currency::fromVariant(db.scalar(sql + QLatin1Char('2'), p));
    const Currency diferenca = debito - credito;
    if (diferenca < Currency())
        return {-diferenca, QStringLiteral("C")};
    return {diferenca, QStringLiteral("D")};
}

// Nests four levels: managing unit, bank, agency and account. Each level's detailRows loads the
// rows of the level inside it, filtered by the keys of all levels around it. The function only
// describes the report; the inner queries sit in callbacks that use db, so db must stay valid
// until the report has been prepared.
Report ListagemContas(platform::Database &db, const QString &nomeEntidade, const QDate &data)
{
    Report r;
    r.name = QStringLiteral("Relatorio de Contas Bancarias");
    CabecalhoCadastros(r, QStringLiteral("Relatorio de Contas Bancarias"), nomeEntidade, data,
                       {{QStringLiteral("Unidade Gestora\\Banco\\Agencia\\Conta Corrente"), LarguraCadastros}});
    const Font texto = FonteCadastros(false);
    const Font negrito = FonteCadastros(true);
    // The callbacks outlive this function, so they capture a copy of this pointer.
    platform::Database *banco = &db;

    // The join yields one row per account, so a unit with three accounts would come up three times
    // without DISTINCT. Units that hold no account do not appear at all.
    r.master.rows = linhas(db, QStringLiteral("SELECT DISTINCT C.CONUNIDADEGESTORA, UNINOME ") + JuncaoContas, {},
                           {QStringLiteral("UNINOME")});
    r.master.band.height = 6;
    r.master.band.add(Item::field({0, 1, 20, 5}, QStringLiteral("CONUNIDADEGESTORA")).withFont(negrito));
    r.master.band.add(Item::field({20, 1, 170, 5}, QStringLiteral("UNINOME")).withFont(negrito));

    auto bancos = std::make_shared<DataLevel>();
    // Set on the outer level although it feeds the inner one: it returns the banks at which the
    // current unit holds accounts.
    r.master.detailRows = [banco](const Context &c) {
        return linhas(*banco,
                      QStringLiteral("SELECT DISTINCT A.AGEBANCO, BANNOME ") + JuncaoContas +
                          QStringLiteral(" AND CONUNIDADEGESTORA = :PARAM1"),
                      parametros(c, {QStringLiteral("CONUNIDADEGESTORA")}), {QStringLiteral("BANNOME")});
    };
    bancos->band.height = 5;
    bancos->band.add(Item::field({10, 0, 20, 5}, QStringLiteral("AGEBANCO")).withFont(negrito));
    bancos->band.add(Item::field({30, 0, 160, 5}, QStringLiteral("BANNOME")).withFont(negrito));
    r.master.detail = bancos;

    auto agencias = std::make_shared<DataLevel>();
    // The unit stays in the condition next to the bank. Without it, an agency used only by another
    // unit would be listed here too.
    bancos->detailRows = [banco](const Context &c) {
        return linhas(*banco,
                      QStringLiteral("SELECT DISTINCT C.CONAGENCIA, AGENOME, AGENUMERO, AGEDV ") + JuncaoContas +
                          QStringLiteral(" AND CONUNIDADEGESTORA = :PARAM1 AND AGEBANCO = :PARAM2"),
                      parametros(c, {QStringLiteral("CONUNIDADEGESTORA"), QStringLiteral("AGEBANCO")}),
                      {QStringLiteral("AGENOME")});
    };
    // The total comes from queries of its own instead of being added up while the accounts print.
    // It is left in two variables, which the group footer picks up by name.
    agencias->beforeRow = [banco](Context &c) {
        const TotalAgencia t = SaldoDaAgencia(*banco, c.field(QStringLiteral("CONUNIDADEGESTORA")),
                                              c.field(QStringLiteral("AGEBANCO")), c.field(QStringLiteral("CONAGENCIA")));
        // Currency is not a built-in variant type, so it has to be wrapped with fromValue.
        c.variables[QStringLiteral("TOTALAGENCIA")] = QVariant::fromValue(t.valor);
        c.variables[QStringLiteral("TIPOSALDOAGENCIA")] = t.tipo;
        return true;
    };
    agencias->band.height = 5;
    agencias->band.add(Item::label({20, 0, 20, 5}, QStringLiteral("Agencia:")).withFont(texto));
    // Joins number and check digit after trimming the blanks around them: "1234  " and "5" print
    // as "1234-5".
    agencias->band.add(Item::computed({40, 0, 25, 5}, [](const Context &c) {
                           return c.field(QStringLiteral("AGENUMERO")).toString().trimmed() + QLatin1Char('-') +
                                  c.field(QStringLiteral("AGEDV")).toString().trimmed();
                       }).withFont(texto));
    agencias->band.add(Item::field({65, 0, 125, 5}, QStringLiteral("AGENOME")).withFont(texto));
    // Each agency is a group of its own: the footer follows its accounts.
    agencias->groupKey = [](const Context &c) { return c.field(QStringLiteral("CONAGENCIA")).toString(); };
    agencias->groupFooter.height = 6;
    agencias->groupFooter.add(Item::label({100, 0, 40, 5}, QStringLiteral("Total da Agencia:")).withFont(negrito));
    agencias->groupFooter.add(
        Item::variable({140, 0, 35, 5}, QStringLiteral("TOTALAGENCIA"), Align::Right).withFont(negrito));
    agencias->groupFooter.add(Item::variable({177, 0, 13, 5}, QStringLiteral("TIPOSALDOAGENCIA")).withFont(negrito));
    bancos->detail = agencias;

    auto contas = std::make_shared<DataLevel>();
    // All three keys are needed: the same agency can hold accounts of several units, and only
    // those of the current unit belong under it and in its total.
    agencias->detailRows = [banco](const Context &c) {
        return linhas(*banco,
                      QStringLiteral("SELECT DISTINCT C.* ") + JuncaoContas +
                          QStringLiteral(" AND CONUNIDADEGESTORA = :PARAM1 AND AGEBANCO = :PARAM2 AND CONAGENCIA = :PARAM3"),
                      parametros(c, {QStringLiteral("CONUNIDADEGESTORA"), QStringLiteral("AGEBANCO"),
                                     QStringLiteral("CONAGENCIA")}),
                      {QStringLiteral("CONNOME"), QStringLiteral("CONABREVIACAO")});
    };
    // Turns the stored codes into printable text before the band is drawn, since the items below
    // read TIPOCONTA and TIPOSALDO as variables. An account with CONTIPO 1 and CONTIPOSALDOINICIAL
    // 2 gets "Movimento" and "C".
    contas->beforeRow = [](Context &c) {
        c.variables[QStringLiteral("TIPOCONTA")] = RemoveAcentos(textoTipoConta(c.field(QStringLiteral("CONTIPO"))));
        c.variables[QStringLiteral("TIPOSALDO")] = textoTipoSaldo(c.field(QStringLiteral("CONTIPOSALDOINICIAL")));
        return true;
    };
    contas->band.height = 5;
    contas->band.add(Item::computed({30, 0, 40, 5}, [](const Context &c) {
                         return QStringLiteral("C/C....:") + c.field(QStringLiteral("CONNUMERO")).toString().trimmed() +
                                QLatin1Char('-') + c.field(QStringLiteral("CONDV")).toString().trimmed();
                     }).withFont(texto));
    contas->band.add(Item::field({70, 0, 42, 5}, QStringLiteral("CONNOME")).withFont(texto));
    contas->band.add(Item::computed({112, 0, 23, 5}, [](const Context &c) {
                         return QStringLiteral("Abrv.:") + c.field(QStringLiteral("CONABREVIACAO")).toString().trimmed();
                     }).withFont(texto));
    contas->band.add(Item::computed({135, 0, 22, 5}, [](const Context &c) {
                         return QStringLiteral("Tp.:") + c.variable(QStringLiteral("TIPOCONTA")).toString();
                     }).withFont(texto));
    contas->band.add(Item::label({157, 0, 12, 5}, QStringLiteral("Sld Inic.:")).withFont(texto));
    contas->band.add(Item::computed({167, 0, 18, 5}, [](const Context &c) {
                         return Currency::fromVariant(c.field(QStringLiteral("CONSALDOINICIAL"))).formatBr();
                     }, Align::Right).withFont(texto));
    contas->band.add(Item::variable({186, 0, 4, 5}, QStringLiteral("TIPOSALDO")).withFont(texto));
    // contas has no detailRows of its own, so the nesting ends here. The levels are shared
    // pointers held by their outer level and live on in the returned report.
    agencias->detail = contas;
    return r;
}

namespace {

// The group box caption names the current account; an opening-balance kind
// that is neither debit nor credit shows as debit, and stays empty until an
// item is chosen.
void mostraConta(TCadastroBase &j)
{
    const platform::RowSet &d = j.dados();
    // While the first account is being inserted the row set may still count as empty, so an edit
    // in progress also has to be ruled out before the window is treated as having no account.
    const bool semConta = d.isEmpty() && !d.editing();
    const QVariant codigo = semConta ? QVariant() : d.fieldValue(QStringLiteral("CONCOD"));
    // With code 12 the caption reads "Cod: 12"; without an account it is cleared.
    j.GroupBox1->setTitle(semConta ? QString() : QStringLiteral("Cod: ") + codigo.toString().trimmed());
    // "Devedor" is only the combo box's placeholder, which Qt shows while no item is selected. It
    // does not select the item or write anything to the field. If the column's edit is not a combo
    // box, the cast gives null and the step is skipped.
    if (auto *tipo = qobject_cast<QComboBox *>(j.editDe(QStringLiteral("CONTIPOSALDOINICIAL"))))
        tipo->setPlaceholderText(semConta ? QString() : QStringLiteral("Devedor"));
}

}

TCadastroBase *CriaConta(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoConta(), principal.NomeEntidade);
    // Both hooks are needed: moving to another row changes the account on show, and starting or
    // ending an edit changes whether there is one. They are set after construction, so nothing the
    // constructor does reaches mostraConta.
    janela->aoRolar = mostraConta;
    janela->aoMudarEstado = mostraConta;
    return janela;
}

}
