// "Gera Ug", the return on the old plan of accounts, on a small managing unit
// of 2013 with stub builders: the account checks, the clearing of the
// declaration, the declaration each quadrimester goes on from, the lock test,
// the header records, the numbering, the balancing entry and the file.
#include "AmbienteEcontas.h"

#include "econtas/GeraUgEcontas.h"
#include "econtas/ModeloEcontas.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using testing_support::fixturePath;
using testing_support::readAll;

// gera reaches the generator by this name through ExecutaRotinaEcontas, so it has to match the
// name under which RegistraGeraUgEcontas registers the routine.
const QString Rotina = QStringLiteral("Gera Ug");

// This is a plain struct and not a gtest fixture, so a test can build a new one for each case of a
// loop and start again with fresh staging tables. TEST(GeraUg, ...) shares just the name, as its
// suite's name.
struct GeraUg {
    AmbienteEcontas amb{2013};
    QTemporaryDir pasta;
    // The builder that stages the entry rows, and what each of its rows is.
    QString construtorDasLinhas = QStringLiteral("B100LQ");
    // The stub named by construtorDasLinhas reads this list when it is called, so a test may
    // change the rows up to the moment it calls gera, and again between two runs.
    std::vector<std::pair<QString, double>> lancamentos;   // side and amount, one row each

    platform::Database &db() { return amb.db(); }
    ContextoEcontas &ctx() { return amb.ctx; }

    // The tables are filled first, then the controls, then the stub builders, and the routine is
    // registered last. What is left is a 401 run that passes all checks and writes a file, and
    // each test spoils or extends one part of it.
    GeraUg()
    {
        amb.unidade(1, QStringLiteral("PREFEITURA MUNICIPAL"));
        // Officer 10 has an open term, officer 11 left on 31 March and accountant 20 starts in
        // February, so 401 declares three persons and 402 two. Sources 1 and 2 come from the
        // forecasts, 3 and 1 from the appropriation; source 1 arrives both ways and must be
        // declared once. With the header this gives seven lines in 401, and the first entry is
        // number 8.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDCODORGAOTCMPA, UNDTIPOADM) "
            "VALUES ('02', '01', '0201', 'GABINETE', '201', 1);"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "UPDATE CARGO SET CARDESCRICAO = 'PREFEITO' WHERE CARCODIGO = '01';"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESRG, PESORGAO, PESEMISSAORG, PESENDERECO, PESBAIRRO, "
            "PESCIDADE, PESCEP, PESUF, PESTELEFONE, PESCELULAR, PESEMAIL) VALUES (10, 'JOSE DA SILVA', '11111111111', "
            "'1234', 'SSP', '2000-01-02', 'RUA A 10', 'CENTRO', 'BELEM', '66000000', 'PA', '9132221111', '91988887777', "
            "'jose@pref.pa.gov.br');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESRG, PESORGAO, PESEMISSAORG, PESENDERECO, PESBAIRRO, "
            "PESCIDADE, PESCEP, PESUF, PESTELEFONE) VALUES (11, 'MARIA SOUZA', '22222222222', '5678', 'PC', "
            "'1999-03-04', 'RUA B 20', 'NAZARE', 'BELEM', '66010000', 'PA', '9132222222');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESRG, PESORGAO, PESEMISSAORG, PESTELEFONE) "
            "VALUES (20, 'ANA CONTADORA', '33333333333', '9012', 'SSP', '1998-05-06', '9132223333');"
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
            "VALUES ('02', '01', 10, '01', '2013-01-01', NULL);"
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
            "VALUES ('02', '01', 11, '01', '2012-01-01', '2013-03-31');"
            "INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO) "
            "VALUES (1, 1, 20, 1, '2013-02-01');"
            "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1', 'Recursos');"
            "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('2', 'RECURSOS PROPRIOS');"
            "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('3', 'FUNDEB');"
            "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREFONTERECURSO, PREORGAUNIDADE) VALUES (1, '1', '0201');"
            "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREFONTERECURSO, PREORGAUNIDADE) VALUES (2, '2', '0201');"
            "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTVALOR) VALUES (1, '02', '01', 100);"
            "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (1, 1, '3');"
            "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (2, 1, '1');"));
        ControlesEcontas &c = ctx().controles;
        c.exercicio = 2013;
        c.nbcasp = false;
        c.dataGeracao = QStringLiteral("10/09/2013");
        c.nomeMunicipio = QStringLiteral("MUNICIPIO");
        c.nomeUnidade = QStringLiteral("PREFEITURA MUNICIPAL");
        c.pasta = pasta.path();
        ctx().CodigoUG = 1;
        periodo(QStringLiteral("401 Primeiro Quadrimestre"));
        // Each stub is registered with a callback that compares its own name at call time. One of
        // them stages the rows and the others do nothing but leave their call on record. The
        // callbacks hold this, so the object has to stay where it was built.
        for (const QString &botao : BotoesGeraUg(QStringLiteral("401")))
            amb.registra(botao, [this, botao](ContextoEcontas &c) {
                if (botao == construtorDasLinhas)
                    for (const auto &[operacao, valor] : lancamentos)
                        lancamento(c, operacao, valor);
            });
        // Debits of 100 to 104 and credits of 100 to 104 come to 510 on each side, so the default
        // rows need no balancing entry.
        for (int i = 0; i < 5; ++i)
            lancamentos.push_back({QStringLiteral("D"), 100.0 + i});
        for (int i = 0; i < 5; ++i)
            lancamentos.push_back({QStringLiteral("C"), 100.0 + i});
        RegistraGeraUgEcontas();
    }

    void periodo(const QString &item) { EscolheQuadrimestre(ctx(), item); }

    // A builder's row on the period's fifteenth day: the run's number in both
    // columns, then the counter on.
    void lancamento(ContextoEcontas &c, const QString &operacao, double valor,
                    const QString &rotulo = QStringLiteral("Liquidação"))
    {
        // On entry the counter holds the number this row is to take: with 8 in it the row gets
        // "0000000008" and the counter is left at 9.
        const QString numero = QStringLiteral("%1").arg(c.ContadorSequencial, 10, 10, QLatin1Char('0'));
        // The date is fourteen days after the period's first, 15012013 in the first quadrimester.
        // VALOR is rounded to whole cents before it is padded, so 12.5 gives "000000000001250" and
        // no cent is lost to binary fractions. VELOTESTE keeps the plain amount, and that is the
        // column the balancing sums add up.
        db().exec(QStringLiteral(
                      "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, BRANCO1, ESFERA_PODER, ORGAO_UNIDADE_GESTORA, "
                      "SEQ_CONTABIL, DATA_LANCAMENTO, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, "
                      "VALOR, BRANCO2, FINAL, REG000, VELOTESTE, UG, DTINI, DTFIM) VALUES ('100', :N, ' ', '1', "
                      "'0000000201', :N, :DATA, '3001', '29211010000', :OP, '30010', :VALOR, :ROTULO, '*', :P, :V, "
                      ":UG, :DTI, :DTF)"),
                  {{QStringLiteral("N"), numero},
                   {QStringLiteral("DATA"), c.DataInicial.addDays(14).toString(QStringLiteral("ddMMyyyy"))},
                   {QStringLiteral("OP"), operacao},
                   {QStringLiteral("VALOR"), QStringLiteral("%1").arg(qRound64(valor * 100), 15, 10, QLatin1Char('0'))},
                   {QStringLiteral("ROTULO"), rotulo},
                   {QStringLiteral("P"), c.codigoPeriodo()},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("UG"), c.CodigoUG},
                   {QStringLiteral("DTI"), c.DataInicial},
                   {QStringLiteral("DTF"), c.DataFinal}});
        ++c.ContadorSequencial;
    }

    bool gera() { return platform::runHandler([&] { ExecutaRotinaEcontas(Rotina, ctx(), db()); }); }

    QString arquivo() const
    {
        // The unit's name and the period are read from the controls at the time of the call. After
        // a change of period the same method therefore points to the new file.
        return pasta.path() + QStringLiteral("/MUNICIPIO_") + amb.ctx.controles.nomeUnidade + QLatin1Char('_')
               + amb.ctx.controles.periodoQuadrimestre + QStringLiteral("_2013_ECONTAS.TXT");
    }

    // The file's lines.
    QStringList linhas() const
    {
        QFile f(arquivo());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList r = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        // The piece after the last line break is dropped just when it is empty, so a file that
        // lacked the final break would keep its trailer here.
        if (!r.isEmpty() && r.last().isEmpty())
            r.removeLast();
        return r;
    }

    // Record type and number of each line ("000:1").
    QStringList numeros() const
    {
        QStringList r;
        // The conversion drops the leading zeros, so a record "1000000000008..." reads as "100:8".
        // The expected lists can then be written as short ranges with sequencia.
        for (const QString &l : linhas())
            r << l.left(3) + QLatin1Char(':') + QString::number(l.mid(3, 10).toInt());
        return r;
    }

    QStringList achados() { return amb.achadosLancamento(); }

    int conta(const QString &sql) { return amb.conta(sql); }
};

// Both ends are included: sequencia("010", 2, 4) gives 010:2, 010:3 and 010:4. An end below the
// start gives an empty list.
QStringList sequencia(const QString &tipo, int de, int ate)
{
    QStringList r;
    for (int n = de; n <= ate; ++n)
        r << tipo + QLatin1Char(':') + QString::number(n);
    return r;
}

TEST(GeraUg, EachAccountCheckLogsItsFindingAndAnyStopsTheQuadrimesterAtTheGate)
{
    // An empty achados stands for a case that must pass and write its file. Any other case must
    // stop the run with exactly these findings, in this order.
    struct Caso {
        const char *nome;
        const char *dados;
        QStringList achados;
    };
    // The first arg call fills %1 with the key, and the call with three texts then fills %2, %3
    // and %4 with the account, its system and its type. Type A is an analytic account and S a
    // synthetic one.
    const QString plano = QStringLiteral(
        "INSERT INTO PLANOCONTAS (PLCCOD, PLCCONTA, PLCNOME, PLCSISTEMA, PLCRPPS, PLCTIPO, PLCNIVEL, PLCFUNCAO, "
        "PLCNATUREZA, PLCEXTRA) VALUES (%1, '%2', 'Conta', '%3', 'N', '%4', 5, ' ', 'D', 'N');");
    // The cases walk through the same rules for both kinds of account: a plan account must be
    // given, exist, be analytic and belong to a permitted group. An extra-budget account must also
    // be of system F, and the two last checks don't exclude each other, so 21220100 yields two
    // findings. Of the liquidations, 31 lies on the last day of April without a sub-element; 32 is
    // dated in May and 33 has its sub-element.
    const std::vector<Caso> casos = {
        {"financial account without plan account",
         "INSERT INTO CONTA (CONCOD, CONNUMERO, CONCONTAPLANO) VALUES (1, '4455-6', '');",
         {QStringLiteral("Conta Fianceira|Plano de Contas|Conta Plano|Conta Não Vinculada ao Plano de Contas|4455-6|")}},
        {"financial account of no plan row",
         "INSERT INTO CONTA (CONCOD, CONNUMERO, CONCONTAPLANO) VALUES (1, '4455-6', '11110199');",
         {QStringLiteral("Conta Fianceira|Plano de Contas|Conta Plano|Conta Inexistente|11110199|4455-6")}},
        {"financial account on a synthetic plan row",
         "INSERT INTO CONTA (CONCOD, CONNUMERO, CONCONTAPLANO) VALUES (1, '4455-6', '11110100');",
         {QStringLiteral("Conta Fianceira|Plano de Contas|Conta Plano|Conta Não é Analítica|11110100|4455-6")}},
        {"bank account under 1112",
         "INSERT INTO CONTA (CONCOD, CONNUMERO, CONCONTAPLANO) VALUES (1, '4455-6', '11120101');",
         {QStringLiteral("Conta Fianceira|Plano de Contas|Conta Plano|Grupo Inválido|11120101|4455-6")}},
        {"bank account under 1111, analytic",
         "INSERT INTO CONTA (CONCOD, CONNUMERO, CONCONTAPLANO) VALUES (1, '4455-6', '11110101');", {}},
        {"extra-budget account without plan account",
         "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOCONTAPLANOECONTAS) VALUES (1, 77, NULL);",
         {QStringLiteral("Conta Extra|Plano de Contas|Conta Plano|Conta Não Vinculada ao Plano de Contas|77|")}},
        {"extra-budget account of no plan row",
         "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOCONTAPLANOECONTAS) VALUES (1, 77, '21220199');",
         {QStringLiteral("Conta Extra|Plano de Contas|Conta Plano|Conta Inexistente|21220199|77")}},
        {"extra-budget account under 1256",
         "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOCONTAPLANOECONTAS) VALUES (1, 77, '12560101');",
         {QStringLiteral("Conta Extra|Plano de Contas|Conta Plano|Grupo Inválido|12560101|77")}},
        {"extra-budget account of system P, not analytic",
         "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOCONTAPLANOECONTAS) VALUES (1, 77, '21220100');",
         {QStringLiteral("Conta Extra|Plano de Contas|Conta Plano|Conta Não é Analítica|21220100|77"),
          QStringLiteral("Conta Extra|Plano de Contas|Conta Plano|Conta Não é do Sistema Fianceiro|21220100|77")}},
        {"extra-budget account under 2122, analytic, system F",
         "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOCONTAPLANOECONTAS) VALUES (1, 77, '21220101');", {}},
        {"liquidation without sub-element",
         "INSERT INTO LIQUIDACAO (LIQCOD, LIQDATA) VALUES (31, '2013-04-30');"
         "INSERT INTO LIQUIDACAO (LIQCOD, LIQDATA) VALUES (32, '2013-05-02');"
         "INSERT INTO LIQUIDACAO (LIQCOD, LIQDATA) VALUES (33, '2013-03-01');"
         "INSERT INTO LIQUIDACAOSUBELEMENTO (LISLIQUIDACAO, LISPLANOCONTAS, LISVALOR) VALUES (33, '3319011', 10);",
         {QStringLiteral("Liquidações|Sub-Elementos||Liquidação Sem Sub-Elemento Vinculado|31|")}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        GeraUg t;
        // All cases share the same six plan rows, and the account under test picks the one it
        // needs. 11110199 and 21220199 are left out on purpose, so that they serve as accounts
        // that don't exist.
        t.db().runScript(plano.arg(1).arg(QStringLiteral("11110100"), QStringLiteral("F"), QStringLiteral("S"))
                         + plano.arg(2).arg(QStringLiteral("11110101"), QStringLiteral("F"), QStringLiteral("A"))
                         + plano.arg(3).arg(QStringLiteral("11120101"), QStringLiteral("F"), QStringLiteral("A"))
                         + plano.arg(4).arg(QStringLiteral("12560101"), QStringLiteral("F"), QStringLiteral("A"))
                         + plano.arg(5).arg(QStringLiteral("21220100"), QStringLiteral("P"), QStringLiteral("S"))
                         + plano.arg(6).arg(QStringLiteral("21220101"), QStringLiteral("F"), QStringLiteral("A")));
        t.db().runScript(QString::fromUtf8(caso.dados));
        const bool terminou = t.gera();
        // The findings are compared ahead of the branch, so the cases that must pass are also
        // checked for having logged nothing.
        EXPECT_EQ(t.achados(), caso.achados);
        if (caso.achados.isEmpty()) {
            EXPECT_TRUE(terminou) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(QFile::exists(t.arquivo()));
            continue;
        }
        // The gate after the persons: header and persons staged, no builder, no file.
        EXPECT_FALSE(terminou);
        EXPECT_EQ(t.amb.relatorios, 1);
        EXPECT_TRUE(t.amb.chamadas.isEmpty());
        // In this routine the checks don't come before the staging: one header and the three
        // persons are already in their tables when the gate stops the run. The PCASP routine's
        // checks stop before any staging row changes.
        EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM REG000")), 1);
        EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM REG010")), 3);
        EXPECT_FALSE(QFile::exists(t.arquivo()));
    }
}

TEST(GeraUg, OnTheAnnualPathTheAccountFindingsStayUnshownAndTheBalanceRuns)
{
    GeraUg t;
    t.db().runScript(QStringLiteral("INSERT INTO CONTA (CONCOD, CONNUMERO, CONCONTAPLANO) VALUES (1, '4455-6', '');"));
    // The quadrimesters' rows of two units stay for the balance; an earlier 999 row goes.
    t.ctx().DataInicial = QDate(2013, 1, 1);
    // lancamento is called here outside a run, so the dates that a run would set are given by
    // hand. The period is still 401 at this point, and the rows take that code; 999 is chosen
    // further down.
    t.ctx().DataFinal = QDate(2013, 4, 30);
    t.lancamento(t.ctx(), QStringLiteral("D"), 5);
    t.ctx().CodigoUG = 2;
    t.lancamento(t.ctx(), QStringLiteral("C"), 5);
    t.lancamento(t.ctx(), QStringLiteral("C"), 7);
    // Amount 7 belongs to one row alone, which makes it the earlier 999 row. Of the three rows the
    // two with amount 5, one from each unit, are left for the balance.
    t.db().exec(QStringLiteral("UPDATE REG100 SET REG000 = '999' WHERE VELOTESTE = 7"));
    t.ctx().CodigoUG = 1;
    // Starting at -1 tells a balance builder that never ran from one that found no rows. The count
    // is taken inside the builder because it is the state at that moment that matters.
    int linhasNoBalanco = -1;
    t.amb.registra(QStringLiteral("Balanco"), [&](ContextoEcontas &) {
        linhasNoBalanco = t.conta(QStringLiteral("SELECT COUNT(*) FROM REG100"));
    });
    t.periodo(QStringLiteral("999 Balanço Geral"));
    t.ctx().CidadeEntidade = QStringLiteral("Belém");

    EXPECT_FALSE(t.gera());   // the path ends the run
    EXPECT_EQ(t.amb.chamadas, QStringList{QStringLiteral("Balanco:1")});
    EXPECT_EQ(linhasNoBalanco, 2);
    // The finding is logged, as the next line shows, but no report comes up and the run isn't
    // stopped by it.
    EXPECT_EQ(t.amb.relatorios, 0);
    EXPECT_EQ(t.achados().size(), 1);
    EXPECT_EQ(t.amb.prompt.texts(),
              QStringList{QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + t.pasta.path()});
    // The path replaces the unit's name in the controls with this text, leading blank included,
    // and the city comes from CidadeEntidade, set just before the run.
    EXPECT_EQ(t.ctx().controles.nomeUnidade, QStringLiteral(" Balanço Geral Belém"));
    EXPECT_FALSE(t.ctx().controles.cronometroAtivo);
}

TEST(GeraUg, TheRowsOfAFileAreNumberedOnAndTheNextQuadrimesterGoesOnFromThem)
{
    GeraUg t;
    t.lancamentos.push_back({QStringLiteral("D"), 12.5});   // debits above credits: a balancing row
    // One debit is added and the first one, of 100, is taken away, so there are still ten rows.
    // The debits make 422.50 and the credits 510.00, and an eleventh row has to make up the
    // difference of 87.50.
    t.lancamentos.erase(t.lancamentos.begin());
    ASSERT_TRUE(t.gera()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    // Header 1, three persons 2 to 4, three sources 5 to 7, then the ten rows and the balancing
    // one as 8 to 18. The trailer is two above the last entry, so 19 is in no line of this file.
    const QStringList primeiro = QStringList{QStringLiteral("000:1")} + sequencia(QStringLiteral("010"), 2, 4)
                                 + sequencia(QStringLiteral("020"), 5, 7) + sequencia(QStringLiteral("100"), 8, 18)
                                 + QStringList{QStringLiteral("999:20")};
    EXPECT_EQ(t.numeros(), primeiro);
    for (const QString &l : t.linhas()) {
        EXPECT_EQ(l.size(), LarguraLinhaEcontas) << l.left(13).toStdString();
        EXPECT_TRUE(l.endsWith(QLatin1Char('*'))) << l.left(13).toStdString();
    }
    // The entry lines carry their numbers in both places.
    EXPECT_EQ(t.linhas().at(7).mid(25, 10), QStringLiteral("0000000008"));
    EXPECT_TRUE(t.amb.prompt.texts().isEmpty()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();

    // The officer whose term ended in March is not declared for 402.
    t.periodo(QStringLiteral("402 Segundo Quadrimestre"));
    // These rows are equal, and the first quadrimester was closed by its own balancing row, so the
    // year's sums agree and 402 gets no balancing line.
    t.lancamentos = {{QStringLiteral("D"), 3}, {QStringLiteral("C"), 3}};
    ASSERT_TRUE(t.gera()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    // The file goes on from the last entry, 18, and not from the trailer's 20, so the header is
    // 19. Two persons take 20 and 21, the sources 22 to 24, the entries 25 and 26, and the trailer
    // 28.
    EXPECT_EQ(t.numeros(), QStringList{QStringLiteral("000:19")} + sequencia(QStringLiteral("010"), 20, 21)
                               + sequencia(QStringLiteral("020"), 22, 24) + sequencia(QStringLiteral("100"), 25, 26)
                               + QStringList{QStringLiteral("999:28")});
    EXPECT_TRUE(t.amb.prompt.texts().isEmpty()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    // The first quadrimester's rows stay.
    EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '401'")), 11);
}

TEST(GeraUg, AQuadrimesterWithoutItsPredecessorSaysSoAndNumbersFromTheStart)
{
    struct Caso {
        const char *item;
        QStringList mensagens;
    };
    // Each quadrimester asks for the one right before it, so 403 names the second and says nothing
    // of the first. This is a notice and not a question: the run goes on to its file without an
    // answer.
    const std::vector<Caso> casos = {
        {"402 Segundo Quadrimestre", {QStringLiteral("Não gerado Primeiro Quadrimestre para esta Unidade Gestora")}},
        {"403 Terceiro Quadrimestre", {QStringLiteral("Não gerado Segundo Quadrimestre para esta Unidade Gestora")}},
        {"401 Primeiro Quadrimestre", {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.item);
        GeraUg t;
        t.lancamentos = {{QStringLiteral("D"), 3}, {QStringLiteral("C"), 3}};
        // Rows of the budget law carry no unit: the first quadrimester never goes on from them.
        t.db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, SEQ_CONTABIL, REG000, FINAL) "
                                   "VALUES ('100', '0000000040', '0000000040', '901', '*')"));
        // Another unit's first quadrimester is not this unit's.
        t.db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, SEQ_CONTABIL, REG000, FINAL, UG, DTINI) "
                                   "VALUES ('100', '0000000050', '0000000050', '401', '*', 2, '2013-01-01')"));
        t.periodo(QString::fromUtf8(caso.item));
        ASSERT_TRUE(t.gera()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(t.amb.prompt.texts(), caso.mensagens);
        EXPECT_EQ(t.numeros().value(0), QStringLiteral("000:1"));
        // Index 7 holds number 8 in all three cases, but not the same line. In 401 it is the first
        // entry; in 402 and 403, where the officer who left in March is missing, it is the second.
        // value gives an empty text for a missing line instead of failing on the index.
        EXPECT_EQ(t.numeros().value(7), QStringLiteral("100:8"));
    }
}

// Staged rows of earlier runs: headers of several declarations, entries of
// two units in two quadrimesters, one without a period.
void rowsAnteriores(GeraUg &t)
{
    // Stages what earlier runs would have left, with marks by which the tests can tell these rows
    // from new ones: TIPOREGISTRO 'x' or 'y' in the record tables and a name in BRANCO2 of the
    // entries.
    QString sql;
    for (const char *tipo : {"401", "402", "901", "998", "999"})
        sql += QStringLiteral("INSERT INTO REG000 (TIPOREGISTRO, TIPO_DECLARACAO, FINAL) VALUES ('000', '%1', '*');")
                   .arg(QLatin1String(tipo));
    // The sources are the unit's (its budget unit's court code); another
    // unit's source of 402 stays whatever is cleared.
    for (const char *tabela : {"REG010", "REG020", "REG999"})
        for (const char *periodo : {"401", "402", "903"})
            sql += QStringLiteral("INSERT INTO %1 (TIPOREGISTRO, REG000, FINAL%3) VALUES ('x', '%2', '*'%4);")
                       .arg(QLatin1String(tabela), QLatin1String(periodo),
                            tabela == QLatin1String("REG020") ? QStringLiteral(", ORGAO_UNIDADE_GESTORA") : QString(),
                            tabela == QLatin1String("REG020") ? QStringLiteral(", '0000000201'") : QString());
    // Type 'y' sets this source apart from the 'x' rows, so the test can ask for it by itself. It
    // belongs to court code 301 and not to 201, the code of the unit that is run.
    sql += QStringLiteral("INSERT INTO REG020 (TIPOREGISTRO, REG000, FINAL, ORGAO_UNIDADE_GESTORA) "
                          "VALUES ('y', '402', '*', '0000000301');");
    // BRANCO2 names the unit and the quadrimester of each row. The numbers start at 90, so the
    // clearing test can pick these rows out with a single comparison. The two rows without a unit
    // differ in their dates: "sem-unidade" has a DTINI, "lei" has none.
    sql += QStringLiteral(
        "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, REG000, UG, DTINI, VELOTESTE, BRANCO2) VALUES ('100', '0000000090', '401', 1, '2013-01-01', 0, 'um-401');"
        "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, REG000, UG, DTINI, VELOTESTE, BRANCO2) VALUES ('100', '0000000091', '402', 1, '2013-05-01', 0, 'um-402');"
        "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, REG000, UG, DTINI, VELOTESTE, BRANCO2) VALUES ('100', '0000000092', '401', 2, '2013-01-01', 0, 'dois-401');"
        "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, REG000, UG, DTINI, VELOTESTE, BRANCO2) VALUES ('100', '0000000093', '402', NULL, '2013-05-01', 0, 'sem-unidade');"
        "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, REG000, UG, DTINI, VELOTESTE, BRANCO2) VALUES ('100', '0000000094', '901', NULL, NULL, 0, 'lei');");
    t.db().runScript(sql);
}

// Gives the first column of each row as trimmed text, in the order of the query. A test that
// compares the list needs an ORDER BY unless one row at most is expected.
QStringList valores(GeraUg &t, const QString &sql)
{
    QStringList r;
    platform::Query q = t.db().query(sql);
    q.exec();
    while (q.next())
        r << q.value(0).toString().trimmed();
    return r;
}

TEST(GeraUg, TheClearingOfADeclarationAndWhatGoesWithEachPath)
{
    struct Caso {
        const char *nome;
        const char *item;
        bool retificadora;
        QStringList cabecalhos;   // TIPO_DECLARACAO of REG000 after the run
        QStringList anteriores;   // REG000 of the earlier REG010, REG020 and REG999 rows that stay
        QStringList lancamentos;  // BRANCO2 of the earlier REG100 rows that stay
        bool orcamento;           // the two budget builders ran
    };
    // The expected lists fit one rule for each table. Headers go from the declared code upwards:
    // 402 removes 402, 901, 998 and 999. A rectifying run declares 998, so 401, 402 and 901 stay.
    // Persons, sources and trailers go from the period's own code upwards, rectifying or not.
    // Entries go when they begin on or after the period's first day and belong to the unit or to
    // none; rows without a date stay.
    const std::vector<Caso> casos = {
        {"401 again", "401 Primeiro Quadrimestre", false, {QStringLiteral("401")}, {},
         {QStringLiteral("dois-401"), QStringLiteral("lei")}, true},
        {"402 after 401", "402 Segundo Quadrimestre", false, {QStringLiteral("401"), QStringLiteral("402")},
         {QStringLiteral("401")}, {QStringLiteral("dois-401"), QStringLiteral("lei"), QStringLiteral("um-401")}, false},
        {"401 rectifying", "401 Primeiro Quadrimestre", true,
         {QStringLiteral("401"), QStringLiteral("402"), QStringLiteral("901"), QStringLiteral("998")}, {},
         {QStringLiteral("dois-401"), QStringLiteral("lei")}, true},
        {"902 over the year", "902 LDO", false,
         {QStringLiteral("401"), QStringLiteral("402"), QStringLiteral("901"), QStringLiteral("902")},
         {QStringLiteral("401"), QStringLiteral("402")}, {QStringLiteral("dois-401"), QStringLiteral("lei")}, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        GeraUg t;
        t.lancamentos = {{QStringLiteral("D"), 3}, {QStringLiteral("C"), 3}};
        // The earlier rows have to be in place before gera, and each case stages them anew because
        // its run clears part of them.
        rowsAnteriores(t);
        // A lock of the year's last month that only a quadrimester would read.
        t.db().exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERSITUACAO, FERDATAFINAL, FERUNIDADEORC) "
                                   "VALUES (1, 98, '2', '2013-12-31', '1')"));
        t.periodo(QString::fromUtf8(caso.item));
        t.ctx().controles.retificadora = caso.retificadora;
        ASSERT_TRUE(t.gera()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(t.amb.prompt.texts().isEmpty()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
        // The list holds what was kept together with the header this run wrote. In the rectifying
        // case the single "998" is therefore the new header, standing where the staged one was.
        EXPECT_EQ(valores(t, QStringLiteral("SELECT TIPO_DECLARACAO FROM REG000 ORDER BY 1")), caso.cabecalhos);
        for (const char *tabela : {"REG010", "REG020", "REG999"})
            EXPECT_EQ(valores(t, QStringLiteral("SELECT REG000 FROM %1 WHERE TIPOREGISTRO = 'x' ORDER BY 1")
                                     .arg(QLatin1String(tabela))),
                      caso.anteriores)
                << tabela;
        // Just the planted rows are numbered 90 or more, so the run's own entries stay out of this
        // list.
        EXPECT_EQ(valores(t, QStringLiteral("SELECT BRANCO2 FROM REG100 WHERE SEQUENCIAL >= '0000000090' ORDER BY 1")),
                  caso.lancamentos);
        // The source of the other court code outlives all four cases, even those that clear 402
        // for the unit.
        EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM REG020 WHERE TIPOREGISTRO = 'y'")), 1);
        EXPECT_EQ(t.amb.chamadas.contains(QStringLiteral("B100ORC:1")), caso.orcamento);
        EXPECT_EQ(t.amb.chamadas.contains(QStringLiteral("B100orec:1")), caso.orcamento);
        // Fourteen builders are common to the periods, and 401 adds the two for the budget.
        EXPECT_EQ(t.amb.chamadas.size(), caso.orcamento ? 16 : 14);
    }
}

// The lock refuses before anything is cleared, so the 999 file can still be made.
TEST(GeraUg, ALockedQuadrimesterEndsBeforeTheClearing)
{
    struct Caso {
        const char *nome;
        const char *situacao;
        const char *unidade;
        bool consolidada;
        bool bloqueada;
    };
    // FERSITUACAO '2' locks and '1' leaves open. A lock held for unit 5 doesn't concern a run for
    // unit 1, but a consolidated run is stopped by it.
    const std::vector<Caso> casos = {
        {"locked for the unit", "2", "1", false, true},
        {"open for the unit", "1", "1", false, false},
        {"locked for another unit", "2", "5", false, false},
        {"locked for another unit, consolidated", "2", "5", true, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        GeraUg t;
        rowsAnteriores(t);
        // The lock's final date is 31 August, the last day of the quadrimester chosen below.
        t.db().exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO, FERDATAFINAL, "
                                   "FERUNIDADEORC) VALUES (1, '2013-01-01', 98, :S, '2013-08-31', :U)"),
                    {{QStringLiteral("S"), QString::fromLatin1(caso.situacao)},
                     {QStringLiteral("U"), QString::fromLatin1(caso.unidade)}});
        t.periodo(QStringLiteral("402 Segundo Quadrimestre"));
        if (caso.consolidada)
            MarcaConsolidada(t.ctx(), true);
        const bool terminou = t.gera();
        EXPECT_EQ(terminou, !caso.bloqueada);
        // For the open cases it is enough that the run finishes. The checks below are about what a
        // refused run leaves untouched.
        if (!caso.bloqueada)
            continue;
        EXPECT_EQ(t.amb.prompt.texts(),
                  QStringList{QStringLiteral("Arquivos Já Gerado para este quadrimestre e o Sistema encontra-se "
                                             "bloqueado para nova geração")});
        // Nothing cleared, nothing written.
        EXPECT_EQ(valores(t, QStringLiteral("SELECT TIPO_DECLARACAO FROM REG000 ORDER BY 1")),
                  (QStringList{QStringLiteral("401"), QStringLiteral("402"), QStringLiteral("901"), QStringLiteral("998"),
                               QStringLiteral("999")}));
        EXPECT_EQ(valores(t, QStringLiteral("SELECT BRANCO2 FROM REG100 WHERE BRANCO2 = 'um-402'")),
                  QStringList{QStringLiteral("um-402")});
        // The three rows of each table are those planted for 401, 402 and 903.
        for (const char *tabela : {"REG010", "REG020", "REG999"})
            EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TIPOREGISTRO = 'x'").arg(QLatin1String(tabela))), 3)
                << tabela;
        EXPECT_TRUE(t.amb.chamadas.isEmpty());
        EXPECT_FALSE(QFile::exists(t.arquivo()));
    }
}

TEST(GeraUg, TheBalancingEntryMakesUpTheUnitsDifferenceOfTheYear)
{
    struct Caso {
        const char *nome;
        const char *item;
        std::vector<std::pair<QString, double>> lancamentos;
        const char *anteriores;   // rows staged before the run
        QString balanco;          // side, amount, date and CPFs of the balancing row; empty: none
        // Without earlier entries the seven header lines put the first entry at 8, and the cases
        // that leave this value out mean that. The last case goes on from number 10: header 11,
        // two persons 12 and 13, three sources 14 to 16, first entry 17.
        int primeiro = 8;         // the number of the first 100 line
    };
    // Debits of 1334.50 against 100.00 leave 1234.50, credited as "000000000123450". Credits of
    // 15.25 against 5.00 leave 10.25, debited as "000000000001025". In the last case the run's own
    // rows cancel out and the 50.00 of the first quadrimester is left over; it is credited on 1
    // May, the first day of the period being declared.
    const std::vector<Caso> casos = {
        {"debits above", "401 Primeiro Quadrimestre",
         {{QStringLiteral("D"), 1334.50}, {QStringLiteral("C"), 100}}, "",
         QStringLiteral("C 000000000123450 01012013 11111111111 33333333333")},
        {"credits above", "401 Primeiro Quadrimestre",
         {{QStringLiteral("D"), 5}, {QStringLiteral("C"), 15.25}}, "",
         QStringLiteral("D 000000000001025 01012013 11111111111 33333333333")},
        {"equal", "401 Primeiro Quadrimestre", {{QStringLiteral("D"), 7}, {QStringLiteral("C"), 7}}, "", {}},
        // The unit's first quadrimester counts in the sums and gives no line;
        // another unit's rows count in neither; the officer whose term ended
        // in March is not declared.
        {"earlier declaration", "402 Segundo Quadrimestre", {{QStringLiteral("D"), 7}, {QStringLiteral("C"), 7}},
         "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000, OPERACAO_CONTABIL, "
         "VELOTESTE, UG, DTINI, DTFIM, FINAL) VALUES ('100', '0000000010', '0000000201', '0000000010', '401', 'D', 50, "
         "1, '2013-01-01', '2013-04-30', '*');"
         "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000, OPERACAO_CONTABIL, "
         "VELOTESTE, UG, DTINI, DTFIM, FINAL) VALUES ('100', '0000000011', '0000000301', '0000000011', '401', 'D', 900, "
         "2, '2013-01-01', '2013-04-30', '*');",
         QStringLiteral("C 000000000005000 01052013 11111111111 33333333333"), 17},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        GeraUg t;
        t.lancamentos = caso.lancamentos;
        t.db().runScript(QString::fromUtf8(caso.anteriores));
        t.periodo(QString::fromUtf8(caso.item));
        ASSERT_TRUE(t.gera()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
        const QStringList linhas = t.linhas();
        QStringList balanco;
        // The balancing line is recognised by its event, 9999, in columns 43 to 46. It is
        // collected in a list so that a second one would be noticed.
        for (const QString &l : linhas)
            if (l.startsWith(QLatin1String("100")) && l.mid(43, 4) == QLatin1String("9999"))
                balanco << l;
        // The 100 lines after the header lines (the numbers go on from the
        // unit's earlier declaration), the trailer two above the last.
        const QStringList numeros = t.numeros();
        // The entries are found by their type and not by a fixed index, because the number of
        // persons before them depends on the period.
        const auto primeira = std::find_if(numeros.begin(), numeros.end(),
                                           [](const QString &n) { return n.startsWith(QLatin1String("100:")); });
        ASSERT_NE(primeira, numeros.end());
        const int primeiro = primeira->mid(4).toInt();
        // With two rows and a balancing one from 8 on, the last entry is 8 - 1 + 2 + 1 = 10 and
        // the trailer 12. Without the balancing row these are 9 and 11.
        const int ultimo = primeiro - 1 + int(caso.lancamentos.size()) + (caso.balanco.isEmpty() ? 0 : 1);
        EXPECT_EQ(primeiro, caso.primeiro);
        // The comparison runs from the first entry to the end of the file, so a gap, a repeated
        // number or an extra line after the entries would also fail.
        EXPECT_EQ(numeros.mid(int(primeira - numeros.begin())), sequencia(QStringLiteral("100"), primeiro, ultimo)
                                          + QStringList{QStringLiteral("999:%1").arg(ultimo + 2)});
        if (caso.balanco.isEmpty()) {
            EXPECT_TRUE(balanco.isEmpty());
            continue;
        }
        ASSERT_EQ(balanco.size(), 1);
        // Positions by the widths of the staged columns.
        const QString &l = balanco.first();
        EXPECT_EQ(l.mid(15, 10), QStringLiteral("0000000201"));
        EXPECT_EQ(l.mid(43, 4), QStringLiteral("9999"));
        EXPECT_EQ(l.mid(47, 11), QStringLiteral("52233020000"));
        EXPECT_EQ(l.mid(59, 5), QStringLiteral("31000"));
        EXPECT_EQ(l.mid(64, 26), QStringLiteral("Saldos Bancário do Balanço"));
        // The pieces are put in the order of the case's text: side, amount, date, the officer's
        // CPF and the accountant's. The officer is person 10, even in 401 where person 11 is
        // declared too.
        EXPECT_EQ(QStringList({l.mid(58, 1), l.mid(364, 15), l.mid(35, 8), l.mid(1035, 11), l.mid(1046, 11)})
                      .join(QLatin1Char(' ')),
                  caso.balanco);
        // The label fills 142 columns from 1057 on, and the closing asterisk follows at once.
        EXPECT_EQ(l.mid(1057, 142 + 1), QStringLiteral("contra partida saldo fianceiro").leftJustified(142) + QLatin1Char('*'));
        // The balancing row is staged like any other, with the unit and the first day of the
        // period, so the next clearing of this period takes it away too.
        EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE COD_EVENTO = '9999' AND UG = 1 AND "
                                         "DTINI = '%1'")
                              .arg(t.ctx().DataInicial.toString(Qt::ISODate))),
                  1);
    }
}

TEST(GeraUg, ZeroExpenseBudgetRowsOfAnyUnitGoBeforeTheLines)
{
    GeraUg t;
    t.lancamentos = {{QStringLiteral("D"), 7}, {QStringLiteral("C"), 7}};
    // This builder comes first in 401, so its expense row takes number 8 and its revenue row 9,
    // and the two ordinary rows follow as 10 and 11. Both of its rows are zero, and the label in
    // BRANCO2 is what separates them.
    t.amb.registra(QStringLiteral("B100ORC"), [&](ContextoEcontas &c) {
        t.lancamento(c, QStringLiteral("D"), 0, QStringLiteral("Orçamento da Despesa"));
        t.lancamento(c, QStringLiteral("C"), 0, QStringLiteral("Orçamento da Receita"));
    });
    // Two rows of another unit and another period, one of zero and one of a single cent. The zero
    // one has to go with the unit's own, and the cent must stay, which leaves the count of one
    // below.
    t.db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, REG000, VELOTESTE, UG, BRANCO2) "
                               "VALUES ('100', '403', 0, 2, 'Orçamento da Despesa')"));
    t.db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, REG000, VELOTESTE, UG, BRANCO2) "
                               "VALUES ('100', '403', 0.01, 2, 'Orçamento da Despesa')"));
    ASSERT_TRUE(t.gera()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE BRANCO2 = 'Orçamento da Despesa'")), 1);
    // The zero revenue row stays and is written; the expense row's number is left out.
    EXPECT_EQ(t.numeros().mid(7), QStringList({QStringLiteral("100:9"), QStringLiteral("100:10"), QStringLiteral("100:11"),
                                               QStringLiteral("999:13")}));
}

TEST(GeraUg, TheFileOfASecondQuadrimesterByteForByte)
{
    GeraUg t;
    // The unit's first quadrimester: its last row numbers this file on and
    // counts in the balance.
    t.db().exec(QStringLiteral(
        "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, REG000, OPERACAO_CONTABIL, "
        "VELOTESTE, UG, DTINI, DTFIM, FINAL) VALUES ('100', '0000000012', '0000000201', '0000000012', '401', 'D', 50, 1, "
        "'2013-01-01', '2013-04-30', '*')"));
    // With the 50 already staged the debits are 250 against credits of 120, so the file also
    // contains a balancing credit of 130.00.
    t.lancamentos = {{QStringLiteral("D"), 200}, {QStringLiteral("C"), 120}};
    t.periodo(QStringLiteral("402 Segundo Quadrimestre"));
    ASSERT_TRUE(t.gera()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(t.amb.prompt.texts().isEmpty()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    const QString arquivo = t.pasta.path() + QStringLiteral("/MUNICIPIO_PREFEITURA MUNICIPAL_402 Segundo Quadrimestre_2013_ECONTAS.TXT");
    ASSERT_TRUE(QFile::exists(arquivo));
    // The whole content is compared as bytes, so padding, encoding and line ends count as much as
    // the values.
    EXPECT_EQ(readAll(arquivo), readAll(fixturePath(QStringLiteral("econtas/ug_2013_402.TXT"))));
}

TEST(GeraUg, AConsolidatedRunNamesItsFileConsolidado)
{
    GeraUg t;
    t.lancamentos = {{QStringLiteral("D"), 7}, {QStringLiteral("C"), 7}};
    MarcaConsolidada(t.ctx(), true);
    ASSERT_TRUE(t.gera()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    // The expected path is written out in full instead of using arquivo, which would follow the
    // unit's name in the controls, whatever the run had made of it.
    EXPECT_TRUE(QFile::exists(t.pasta.path() + QStringLiteral("/MUNICIPIO_Consolidado_401 Primeiro Quadrimestre_2013_ECONTAS.TXT")));
}

TEST(GeraUg, GerarRunsItForEachUnitAndEndsWithoutTheLock)
{
    GeraUg t;
    t.lancamentos = {{QStringLiteral("D"), 7}, {QStringLiteral("C"), 7}};
    // The trailer's table loses a column before the run. The file must still be written and end
    // with its 999 line, as the last check shows.
    ASSERT_TRUE(t.db().execSchema(QStringLiteral("ALTER TABLE REG999 DROP BRANCO2")));
    EXPECT_FALSE(t.amb.gerar());
    // No generator before 2018 closes the competence: the file is written and no lock.
    EXPECT_EQ(t.amb.prompt.texts(), QStringList{QStringLiteral("Competêcia Não Encerrada, Não Gerado TXT!")});
    EXPECT_TRUE(QFile::exists(t.arquivo()));
    // A lock is a row in FERIADO, so an empty table means that the period stays open for another
    // run.
    EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM FERIADO")), 0);
    EXPECT_TRUE(t.linhas().last().startsWith(QLatin1String("999")));
}

TEST(GeraUg, TheHeaderRecordsOfTheUnit)
{
    GeraUg t;
    t.lancamentos = {{QStringLiteral("D"), 7}, {QStringLiteral("C"), 7}};
    // Budget unit 03/01 has no officer of its own, and the run goes on all the same. What it adds
    // is a second line for the accountant under court code 301.
    t.db().runScript(QStringLiteral(
        // A second budget unit of the managing unit: the accountant once for each.
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) VALUES ('03', '01', "
        "'0301', '301');"
        "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '03', '01');"
        // The same officer twice for one budget unit; an eleven-digit telephone.
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO) VALUES ('02', '01', 10, '01', "
        "'2013-03-01');"
        "UPDATE PESSOA SET PESTELEFONE = '91322211119' WHERE PESCOD = 10;"
        // Another managing unit's people and sources stay out.
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) VALUES ('04', '01', "
        "'0401', '401');"
        "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '04', '01');"
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO) VALUES ('04', '01', 11, '01', "
        "'2013-01-01');"
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREFONTERECURSO, PREORGAUNIDADE) VALUES (3, '3', '0401');"));
    t.ctx().controles.retificadora = true;
    ASSERT_TRUE(t.gera()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    // The dates are those of the period and not of the terms: person 11 left in March and the
    // accountant began in February, yet both read 01012013 to 30042013. The eleven-digit telephone
    // is cut to its first ten, and the one number fills both telephone fields. Cargo type 1 is an
    // officer and 2 the accountant.
    EXPECT_EQ(valores(t, QStringLiteral("SELECT SEQUENCIAL || ' ' || IND_TIPO_CARGO || ' ' || ORGAO_UNIDADE_GESTORA || ' ' || "
                                        "CPF || ' ' || DATA_INICIAL || ' ' || DATA_FINAL || ' ' || FONE_RESIDENCIAL || ' ' "
                                        "|| FONE_COMERCIAL || ' ' || REG000 FROM REG010 ORDER BY SEQUENCIAL")),
              QStringList({QStringLiteral("0000000002 1 0000000201 11111111111 01012013 30042013 9132221111 9132221111 401"),
                           QStringLiteral("0000000003 1 0000000201 22222222222 01012013 30042013 9132222222 9132222222 401"),
                           QStringLiteral("0000000004 2 0000000201 33333333333 01012013 30042013 9132223333 9132223333 401"),
                           QStringLiteral("0000000005 2 0000000301 33333333333 01012013 30042013 9132223333 9132223333 401")}));
    // The code is filled with zeros on the right, so "3" becomes "3000000000". A name shorter than
    // ten characters gets zeros on the left: "Recursos" has eight and becomes "00Recursos",
    // "FUNDEB" has six and gets four. The longer name stays as it is.
    EXPECT_EQ(valores(t, QStringLiteral("SELECT SEQUENCIAL || ' ' || ORGAO_UNIDADE_GESTORA || ' ' || CODIGO_FONTE || ' ' || "
                                        "TRIM(DESCRICAO_FONTE) || ' ' || REG000 FROM REG020 ORDER BY SEQUENCIAL")),
              QStringList({QStringLiteral("0000000006 0000000201 1000000000 00Recursos 401"),
                           QStringLiteral("0000000007 0000000201 2000000000 RECURSOS PROPRIOS 401"),
                           QStringLiteral("0000000008 0000000201 3000000000 0000FUNDEB 401")}));
    // "998" in the header line alone; the other lines carry no code.
    const QStringList linhas = t.linhas();
    // Header, four persons, three sources, two entries and the trailer.
    ASSERT_EQ(linhas.size(), 11);
    EXPECT_EQ(linhas.at(0).mid(87, 3), QStringLiteral("998"));
    EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '401'")), 2);
    EXPECT_EQ(t.numeros().mid(8), QStringList({QStringLiteral("100:9"), QStringLiteral("100:10"), QStringLiteral("999:12")}));
}

// Each of these findings ends the run before the first builder. The PCASP routine reports a
// missing telephone too, but goes on to its file.
TEST(GeraUg, TheFindingsOfThePersonsStopTheRunAtTheGate)
{
    struct Caso {
        const char *nome;
        const char *dados;
        QString achado;
    };
    const std::vector<Caso> casos = {
        {"no officer", "DELETE FROM UND_ORC_ORD;",
         QStringLiteral("UNIDADE ORCAMENTARIA|UNIDADE ORCAMENTARIA|Ordenador|Ordenadores de Unidades Orçamentárias "
                        "Pertecentes a UG: 1 Não Informados||")},
        {"no accountant", "DELETE FROM UNIDADEGESTORAASSINATURA;",
         QStringLiteral("UNIDADES GESTORAS|UNIDADES GESTORAS|Contador|Informe os Contadores na tabela de Unidades "
                        "Gestoras||R100-LIQ")},
        {"officer without telephone", "UPDATE PESSOA SET PESTELEFONE = NULL WHERE PESCOD = 11;",
         QStringLiteral("Ordenador|Ordenador|Telefone Fixo|Campo sem dados||11")},
        {"officer without the issue date of the identity", "UPDATE PESSOA SET PESEMISSAORG = NULL WHERE PESCOD = 10;",
         QStringLiteral("Ordenador|Ordenador|Data Emissão RG|Campo sem dados||10")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        GeraUg t;
        // This caption comes back as the last field of the finding about the accountant, so it is
        // set to a known text. The findings about an officer end with the person's code instead.
        t.ctx().controles.situacao = QStringLiteral("R100-LIQ");
        t.db().runScript(QString::fromUtf8(caso.dados));
        EXPECT_FALSE(t.gera());
        EXPECT_EQ(t.achados(), QStringList{caso.achado});
        EXPECT_EQ(t.amb.relatorios, 1);
        EXPECT_TRUE(t.amb.chamadas.isEmpty());
        EXPECT_FALSE(QFile::exists(t.arquivo()));
    }
}

// Here the accountant exists and passes the checks, but the constraint refuses the row of cargo
// type 2. The run has to notice that none was written: it says so in a message, logs no finding
// and stops before the builders.
TEST(GeraUg, WithoutAnAccountantWrittenTheRunEndsWithoutAFile)
{
    GeraUg t;
    // Every accountant's row refused: the file would go out without one.
    ASSERT_TRUE(t.db().execSchema(
        QStringLiteral("ALTER TABLE REG010 ADD CONSTRAINT CK_REG010_SEM_CONTADOR CHECK (IND_TIPO_CARGO <> '2')")));
    EXPECT_FALSE(t.gera());
    EXPECT_EQ(t.amb.prompt.texts(), QStringList{QStringLiteral("Arquivo Sem Registro de Contadores ")});
    EXPECT_TRUE(t.achados().isEmpty());
    EXPECT_TRUE(t.amb.chamadas.isEmpty());
    EXPECT_FALSE(QFile::exists(t.arquivo()));
}

// The budget of the exercise: three appropriations (one of zero) and a
// forecast below zero.
void orcamento(GeraUg &t)
{
    // The constructor's appropriation goes first, since its key in DOTACOESPORFONTE is used again.
    // Appropriation 10 has source 3, 11 has no source and 12 is zero. The forecast of -150 is tied
    // to source 2 through its revenue nature, which the last statement gives to the forecast's
    // source row.
    t.db().runScript(QStringLiteral(
        "DELETE FROM DOTACOESPORFONTE;"
        "DELETE FROM DOTACOES;"
        "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'GESTAO');"
        "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME) VALUES ('P1', 'MANUTENCAO');"
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, "
        "DOTCODTIPO, DOTCODPROJETO, DOTVALOR, DOTNUMIDENT) VALUES (10, '02', '01', '10', '301', '0001', '2', '001', 1000, 'P1');"
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, "
        "DOTCODTIPO, DOTCODPROJETO, DOTVALOR, DOTNUMIDENT) VALUES (11, '02', '01', '41', '122', '0001', '2', '002', 500.25, 'P1');"
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, "
        "DOTCODTIPO, DOTCODPROJETO, DOTVALOR, DOTNUMIDENT) VALUES (12, '02', '01', '04', '122', '0001', '2', '003', 0, 'P1');"
        "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (1, 10, '3');"
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAOUNIDADE, ORCTIPORECEITA) "
        "VALUES (1, '11120200', -150, '0201', 1);"
        "UPDATE PREVISAOFONTERECEITA SET PRENATUREZARECEITA = '11120200' WHERE PRECOD = 2;"));
    // The period is switched here, after the data, so a test that calls this function runs the
    // budget law without choosing it again.
    t.periodo(QStringLiteral("901 LOA"));
}

TEST(GeraUg, TheBudgetLawWritesEachAppropriationAndForecastAsAPairAndItsOwnFile)
{
    GeraUg t;
    orcamento(t);
    // Another unit's quadrimester row of the year goes with the clearing; the unit's too.
    t.db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, REG000, UG, DTINI, BRANCO2) VALUES ('100', '401', 1, "
                               "'2013-01-01', 'um-401')"));
    // False goes together with a written file here, so the success message is what tells this end
    // from a stop at the gate.
    EXPECT_FALSE(t.gera());   // the path ends the run
    EXPECT_EQ(t.amb.prompt.texts(),
              QStringList{QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + t.pasta.path()});
    EXPECT_TRUE(t.amb.chamadas.isEmpty());
    EXPECT_TRUE(t.achados().isEmpty()) << t.achados().join(QLatin1Char('\n')).toStdString();

    // The name is spelled out because this path puts it together in another way than arquivo does:
    // the year follows the item directly, and no unit is named.
    const QString arquivo = t.pasta.path() + QStringLiteral("/MUNICIPIO_901 LOA2013__ECONTAS.TXT");
    ASSERT_TRUE(QFile::exists(arquivo));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList numeros;
    for (const QString &l : linhas) {
        EXPECT_EQ(l.size(), LarguraLinhaEcontas);
        numeros << l.left(3) + QLatin1Char(':') + QString::number(l.mid(3, 10).toInt());
    }
    // The accountants from 0 again, the entries from 2 again, the trailer after them.
    EXPECT_EQ(numeros, QStringList({QStringLiteral("000:1"), QStringLiteral("010:0"), QStringLiteral("010:2"),
                                    QStringLiteral("010:3"), QStringLiteral("020:1"), QStringLiteral("020:2"),
                                    QStringLiteral("020:3")})
                           + sequencia(QStringLiteral("100"), 2, 7) + QStringList{QStringLiteral("999:8")});

    // Each amount gives a debit and a credit. Appropriation 10 takes 2 and 3, and 11 takes 4 and 5
    // with zeros for its missing source; the zero one gives no rows. The negative forecast keeps
    // -150.00 in VELOTESTE but is written as 150.00 with its sides exchanged, credit first.
    // Function 10 is in sphere 20, function 41 in sphere 30 with administration type 9. The length
    // of 17 shows that no blank precedes the label.
    EXPECT_EQ(valores(t, QStringLiteral(
                             "SELECT SEQ_CONTABIL || ' ' || COD_EVENTO || ' ' || COD_CONTA || ' ' || OPERACAO_CONTABIL || ' ' "
                             "|| COD_HISTORICO_PADRAO || ' ' || VALOR || ' ' || CAST(VELOTESTE AS VARCHAR(20)) || ' ' || "
                             "ESFERA_ORCAMENTARIA || ' ' || TIPO_ADMINISTRACAO || ' ' || COD_FONTE_RECURSO || ' ' || "
                             "CPF_ORDENADOR || ' ' || CPF_CONTADOR || ' ' || DATA_LANCAMENTO || ' [' || TRIM(BRANCO2) || "
                             "'|' || CHAR_LENGTH(TRIM(TRAILING FROM BRANCO2)) || ']' FROM REG100 WHERE REG000 = '901' "
                             "AND UG IS NULL AND DTINI IS NULL AND DTFIM IS NULL ORDER BY SEQ_CONTABIL")),
              QStringList({QStringLiteral("0000000002 2001 19211010000 D 12000 000000000100000 1000.00 20 1 3000000000 "
                                          "11111111111 33333333333 01012013 [orcamento despesa|17]"),
                           QStringLiteral("0000000003 2001 29211010000 C 12000 000000000100000 1000.00 20 1 3000000000 "
                                          "11111111111 33333333333 01012013 [orcamento despesa|17]"),
                           QStringLiteral("0000000004 2001 19211010000 D 12000 000000000050025 500.25 30 9 0000000000 "
                                          "11111111111 33333333333 01012013 [orcamento despesa|17]"),
                           QStringLiteral("0000000005 2001 29211010000 C 12000 000000000050025 500.25 30 9 0000000000 "
                                          "11111111111 33333333333 01012013 [orcamento despesa|17]"),
                           QStringLiteral("0000000006 1001 19111010000 C 11000 000000000015000 -150.00 10 1 2000000000 "
                                          "11111111111 33333333333 01012013 [orcamento despesa|17]"),
                           QStringLiteral("0000000007 1001 29111000000 D 11000 000000000015000 -150.00 10 1 2000000000 "
                                          "11111111111 33333333333 01012013 [orcamento despesa|17]")}));
    // The debit row's label keeps its trailing blank in the line; the lines go by number.
    EXPECT_EQ(linhas.at(7).mid(1057, 19), QStringLiteral("orcamento despesa  "));
    EXPECT_EQ(valores(t, QStringLiteral("SELECT BRANCO2 FROM REG100 WHERE BRANCO2 = 'um-401'")), QStringList{});
    // The next "Gerar" removes the rows without a period.
    EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE DTINI IS NULL")), 6);
}

TEST(GeraUg, TheBudgetLawsSpheresAndZeroLines)
{
    GeraUg t;
    orcamento(t);
    // Appropriation 13 has function 04 and so falls into sphere 10. The new forecast is zero and
    // of revenue type 2, which puts it into sphere 20.
    t.db().runScript(QStringLiteral(
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, "
        "DOTCODTIPO, DOTCODPROJETO, DOTVALOR, DOTNUMIDENT) VALUES (13, '02', '01', '04', '122', '0001', '2', '004', 75, 'P1');"
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAOUNIDADE, ORCTIPORECEITA) "
        "VALUES (2, '17210100', 0, '0201', 2);"));
    EXPECT_FALSE(t.gera());
    // Appropriations 10 and 11 use 2 to 5. Number 6 already belongs to 13, so the zero
    // appropriation 12 took none. The first forecast has 8 and 9. The zero forecast is written all
    // the same, as 10 and 11, with the debit first because its amount isn't negative.
    EXPECT_EQ(valores(t, QStringLiteral("SELECT SEQ_CONTABIL || ' ' || COD_CONTA || ' ' || OPERACAO_CONTABIL || ' ' || VALOR "
                                        "|| ' ' || ESFERA_ORCAMENTARIA || ' ' || TIPO_ADMINISTRACAO FROM REG100 WHERE "
                                        "SEQ_CONTABIL IN ('0000000006', '0000000007', '0000000010', '0000000011') "
                                        "ORDER BY SEQ_CONTABIL")),
              QStringList({QStringLiteral("0000000006 19211010000 D 000000000007500 10 1"),
                           QStringLiteral("0000000007 29211010000 C 000000000007500 10 1"),
                           QStringLiteral("0000000010 19111010000 D 000000000000000 20 1"),
                           QStringLiteral("0000000011 29111000000 C 000000000000000 20 1")}));
    EXPECT_TRUE(QFile::exists(t.pasta.path() + QStringLiteral("/MUNICIPIO_901 LOA2013__ECONTAS.TXT")));
}

TEST(GeraUg, ABudgetUnitWithoutOfficerStopsTheBudgetLawAtTheGate)
{
    GeraUg t;
    orcamento(t);
    // This budget unit isn't linked to any managing unit, and the budget law reports it even so,
    // because it covers the whole entity. A quadrimester's run for unit 1 gets by with a linked
    // budget unit that has no officer.
    t.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) "
                               "VALUES ('05', '01', '0501', '501')"));
    EXPECT_FALSE(t.gera());
    EXPECT_EQ(t.achados(),
              QStringList{QStringLiteral("UNIDADE ORCAMENTARIA|UNIDADE ORCAMENTARIA||Falta Ordenador para esta Unidade|05|")});
    EXPECT_EQ(t.amb.relatorios, 1);
    EXPECT_EQ(t.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '901'")), 0);
    EXPECT_FALSE(QFile::exists(t.pasta.path() + QStringLiteral("/MUNICIPIO_901 LOA2013__ECONTAS.TXT")));
}

TEST(GeraUg, TheStepCaptionsFollowTheRun)
{
    GeraUg t;
    QStringList etapas;
    // The routine calls this hook when its controls are to be shown. The hook keeps a caption when
    // it differs from the one before, so a caption shown several times in a row counts once.
    t.ctx().mostraControles = [&] {
        if (etapas.isEmpty() || etapas.last() != t.ctx().controles.etapa)
            etapas << t.ctx().controles.etapa;
    };
    // One more debit of 1 makes the sides 511 and 510, so the balancing step has a row to write.
    t.lancamentos.push_back({QStringLiteral("D"), 1});
    ASSERT_TRUE(t.gera()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    // The captions of the run, in order, among whatever else shows between them.
    const QStringList esperadas = {QStringLiteral("Registro Tipo 000:"), QStringLiteral("Registro Tipo 010:"),
                                   QStringLiteral("Registro Tipo 020:"), QStringLiteral("Registro Tipo 100:"),
                                   QStringLiteral("100 Gerando Saldos Iniciais contra partida saldo fianceiro"),
                                   QStringLiteral("Registro Tipo 999:")};
    // The index moves on when the next expected caption turns up, and other captions are skipped.
    // It reaches the size of the list only if all six were seen in this order.
    qsizetype i = 0;
    for (const QString &e : etapas)
        if (i < esperadas.size() && e == esperadas.at(i))
            ++i;
    EXPECT_EQ(i, esperadas.size()) << etapas.join(QLatin1String(" | ")).toStdString();
}

TEST(GeraUg, TheOrderOfTheBuildersByDeclaration)
{
    const QStringList todos = {QStringLiteral("B100SAL"), QStringLiteral("B100AC"),  QStringLiteral("B100REC"),
                               QStringLiteral("B100aREC"), QStringLiteral("B100REX"), QStringLiteral("B100EMP"),
                               QStringLiteral("R100CEMP"), QStringLiteral("B100LQ"),  QStringLiteral("B100aLQ"),
                               QStringLiteral("B100PG"),  QStringLiteral("B100aPG"), QStringLiteral("B100PEX"),
                               QStringLiteral("B100RP"),  QStringLiteral("B100TB")};
    EXPECT_EQ(BotoesGeraUg(QStringLiteral("401")), QStringList({QStringLiteral("B100ORC"), QStringLiteral("B100orec")}) + todos);
    for (const char *periodo : {"402", "403", "902", "903"})
        EXPECT_EQ(BotoesGeraUg(QString::fromLatin1(periodo)), todos) << periodo;

    // The first half checks the list and this half checks that a run follows it: the recorded
    // calls must match name by name, with nothing left out, repeated or moved.
    GeraUg t;
    ASSERT_TRUE(t.gera()) << t.amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    QStringList esperadas;
    for (const QString &b : BotoesGeraUg(QStringLiteral("401")))
        esperadas << b + QStringLiteral(":1");
    EXPECT_EQ(t.amb.chamadas, esperadas);
}

TEST(GeraUg, ABuilderNotRegisteredLogsItsFindingAndNoFileLeaves)
{
    GeraUg t;
    // The builder is taken out after the constructor registered it, so the run meets a gap in the
    // middle of its list. The next GeraUg registers all the builders again, so later tests don't
    // feel it.
    RotinasEcontas().erase(QStringLiteral("B100PG"));
    EXPECT_FALSE(t.gera());
    // The finding names the builder that was missing, and the run ends without a file instead of
    // writing one that lacks that builder's entries.
    EXPECT_EQ(t.achados(), QStringList{QStringLiteral("eContas|Rotinas|B100PG|Rotina B100PG indisponível||")});
    EXPECT_FALSE(QFile::exists(t.arquivo()));
}

}
