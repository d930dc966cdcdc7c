// "Gera 2015" on a small managing unit of 2016: the checks that stop the run,
// the clearing by period text and the lock, the header, person and source
// records, the balancing entry, the 100 lines and the file, the budget law
// and what "Gerar" says after each.
#include "AmbienteEcontas.h"

#include "econtas/Gera2015Econtas.h"
#include "econtas/ResponsaveisEcontas.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

struct Gera2015 : ::testing::Test {
    AmbienteEcontas amb{2016};
    // Removed with its contents when the fixture goes, which also clears away the generated files.
    // SetUp hands its path to the controls, so it must exist before SetUp runs, as a member does.
    QTemporaryDir pasta;

    platform::Database &db() { return amb.db(); }

    void SetUp() override
    {
        RegistraGera2015Econtas();
        amb.unidade(1, QStringLiteral("Prefeitura"));
        // This is the least a 401 run needs to get through its checks: one budget unit linked to
        // managing unit 1, one event and its account. UNDCODORGAOTCMPA '3' comes back in the
        // records as the organ 0000000003. Person 1 is the officer, from 2015-06-01 with no end,
        // and person 2 the accountant, from 2014 to 2020, so both terms cover the whole of 2016.
        // Removing one of these rows can make unrelated tests stop early.
        db().runScript(QStringLiteral(
            "INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGCNPJ) VALUES ('02', 'Gabinete', '11222333000144');"
            "INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGCNPJ) VALUES ('05', 'Saude', '99888777000166');"
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA, UNDTIPOADM) "
            "VALUES ('02', '01', '0201', '3', 1);"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO ECONTAS_EVENTOS (EVENTO, EVENTOTCMPA, DESCRICAO) VALUES ('E1', '5001', 'Empenho');"
            "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) "
            "VALUES ('E1', '52211010000', 1, '5001');"
            "UPDATE CARGO SET CARDESCRICAO = 'Prefeito' WHERE CARCODIGO = '01';"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMISSAORG) "
            "VALUES (1, 'Ordenador Um', '11111111111', '9132220000', '2000-01-01');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE) VALUES (2, 'Contador Dois', '22222222222', '91');"
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO) "
            "VALUES ('02', '01', 1, '01', '2015-06-01');"
            "INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO, UGAFINAL) "
            "VALUES (1, 1, 2, 1, '2014-01-01', '2020-12-31');"));
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = 2016;
        // A fixed date, written in the header as 05052016. The comparison with the stored file
        // depends on it, since today's date would change the first line on each day.
        c.controles.dataGeracao = QStringLiteral("05/05/2016");
        c.controles.nomeUnidade = QStringLiteral("Prefeitura");
        c.controles.pasta = pasta.path();
        c.CodigoUG = 1;
        periodo(QStringLiteral("401 Primeiro Quadrimestre"));
    }

    // Takes the item's whole text, code and name. The file name keeps all of it, while the staged
    // rows carry only the code, as in "401 Primeiro Quadrimestre" against REG000 = '401'.
    void periodo(const QString &item)
    {
        EscolheQuadrimestre(amb.ctx, item);
    }

    // A row the way a builder leaves it: its number, unit, period and dates.
    void entrada(int ug, const QString &periodoCodigo, const QString &operacao, double valor,
                 const QString &conta = QStringLiteral("52211010000"), const QString &orgao = QStringLiteral("0000000003"))
    {
        // Ten digits filled with zeros: the first row of a test gets 0000000001. The counter isn't
        // reset when a test empties REG100, so later rows still sort after earlier ones.
        const QString numero = QStringLiteral("%1").arg(++m_numero, 10, 10, QLatin1Char('0'));
        // The amount goes only into VELOTESTE and the text column VALOR stays unset. The balancing
        // entry can be tested with such rows because its totals come from VELOTESTE. One number
        // serves as both SEQUENCIAL and SEQ_CONTABIL.
        db().exec(QStringLiteral("INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, SEQ_CONTABIL, ORGAO_UNIDADE_GESTORA, COD_CONTA, "
                                 "OPERACAO_CONTABIL, VELOTESTE, REG000, UG, DTINI, DTFIM, FINAL) VALUES ('100', :N, :N, :O, "
                                 ":CONTA, :OP, :V, :P, :UG, :DTI, :DTF, '*')"),
                  {{QStringLiteral("N"), numero},
                   {QStringLiteral("O"), orgao},
                   {QStringLiteral("CONTA"), conta},
                   {QStringLiteral("OP"), operacao},
                   {QStringLiteral("V"), valor},
                   {QStringLiteral("P"), periodoCodigo},
                   {QStringLiteral("UG"), ug},
                   {QStringLiteral("DTI"), datas(periodoCodigo).first},
                   {QStringLiteral("DTF"), datas(periodoCodigo).second}});
    }

    // First and last day of a period, for 2016 only. A code other than the three quadrimesters,
    // such as 999, gets the whole year.
    static std::pair<QDate, QDate> datas(const QString &codigo)
    {
        if (codigo == QLatin1String("401"))
            return {QDate(2016, 1, 1), QDate(2016, 4, 30)};
        if (codigo == QLatin1String("402"))
            return {QDate(2016, 5, 1), QDate(2016, 8, 31)};
        if (codigo == QLatin1String("403"))
            return {QDate(2016, 9, 1), QDate(2016, 12, 31)};
        return {QDate(2016, 1, 1), QDate(2016, 12, 31)};
    }

    // Every builder of the order records its click; the given one does what it is given.
    void registraRotinas(const QString &botao = QString(), std::function<void(ContextoEcontas &)> acao = {})
    {
        // The 401 list holds the builders of the later periods as well as its own three, so this
        // one registration serves 402 and 902 too. An empty function leaves just the recorded
        // click. A name outside the list, such as NBBalanco, isn't registered here and its action
        // would be dropped; that button needs amb.registra.
        for (const QString &b : BotoesGera2015(2016, QStringLiteral("401")))
            amb.registra(b, b == botao ? acao : std::function<void(ContextoEcontas &)>());
    }

    // False means that the run was ended before its last step, not that it failed: 999 and 901 end
    // with their success message and still give false. A test that expects false should therefore
    // check the prompts or findings too.
    bool gera() { return platform::runHandler([&] { Gera2015Econtas(amb.ctx, db()); }); }

    // One text per finding, its fields joined by "|". An empty field leaves two bars side by side,
    // so the number of bars matters in the expected texts.
    QStringList achados() { return amb.achadosLancamento(); }

    // City, unit name, the period's whole item and the year make up the name. It depends on the
    // "Prefeitura" that SetUp puts into nomeUnidade, and it doesn't fit the budget law's file,
    // whose name has no unit.
    QString arquivo(const QString &item = QStringLiteral("401 Primeiro Quadrimestre")) const
    {
        return pasta.path() + QStringLiteral("/BELÉM_Prefeitura_") + item + QStringLiteral("_2016_ECONTAS.TXT");
    }

    static QStringList linhas(const QString &caminho)
    {
        // A file that can't be opened gives an empty list, so a test sees a wrong count or an
        // empty first line instead of a crash.
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Latin-1 gives one character per byte, which lets the tests use column offsets on text
        // with accents. The file ends with CR LF, so "a\r\nb\r\n" splits into "a", "b" and an
        // empty part, and only that last part is dropped.
        QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }

    // The staged rows of a period: unit, account, side, amount.
    QStringList linhasDoPeriodo(const QString &codigo)
    {
        QStringList r;
        // Sorted by unit first: a row of unit 3 numbered 1 still comes after a row of unit 1
        // numbered 11. The expected lists rely on this to find the balancing entry between the
        // rows of the two units.
        platform::Query q = db().query(QStringLiteral(
            "SELECT UG, COD_CONTA, OPERACAO_CONTABIL, VELOTESTE FROM REG100 WHERE REG000 = :P ORDER BY UG, SEQUENCIAL"));
        q.bind(QStringLiteral("P"), codigo).exec();
        // The texts are trimmed so that padding in the columns doesn't matter, and the amount has
        // two decimals with a point: 5 reads as "5.00".
        while (q.next())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(q.text(QStringLiteral("UG")), q.text(QStringLiteral("COD_CONTA")).trimmed(),
                          q.text(QStringLiteral("OPERACAO_CONTABIL")).trimmed(),
                          Currency::fromVariant(q.value(QStringLiteral("VELOTESTE"))).formatPlain());
        return r;
    }

    // Last number given by entrada. Tests that call the balancing routine directly start the run's
    // own counter at 100, well above it.
    int m_numero = 0;
};

// --- The checks that stop the run -------------------------------------------------------

// Each check in turn is the first to fail; an earlier finding stays.
TEST_F(Gera2015, TheFirstChecksStopBeforeTheFindingsAreEmptied)
{
    struct Caso {
        // Changes the state for its case and isn't undone, so the order of the cases is part of
        // the test.
        std::function<void()> prepara;
        const char *mensagem;
    };
    // The cases also show the order of the checks. The second repairs the municipality code and
    // empties the event/account table while the event table is still filled. The third empties the
    // event table too; both are then empty and the message is the event table's, so that one is
    // tested first.
    const std::vector<Caso> casos = {
        {[&] { amb.ctx.controles.codigoMunicipio = QStringLiteral("15020"); }, "Código do Município inválido"},
        {[&] {
             amb.ctx.controles.codigoMunicipio = QStringLiteral("150140");
             db().exec(QStringLiteral("DELETE FROM ECONTAS_EVENTOS_CONTAS"));
         },
         "tabela de evento/contas se encontra vazia! Proceder atualizão das tabelas"},
        {[&] { db().exec(QStringLiteral("DELETE FROM ECONTAS_EVENTOS")); },
         "tabela de eventos se encontra vazia! Proceder atualizão das tabelas"},
    };
    registraRotinas();
    // Planted before the first run to show that these three checks come before the findings are
    // emptied. It must read back as "Anterior|||Achado anterior||": the leading "Aviso" and the
    // closing 0 don't appear in that text.
    GravaErroSimEcontas(db(), amb.ctx, QStringLiteral("Aviso"), QStringLiteral("Anterior"), QString(), QString(),
                        QStringLiteral("Achado anterior"), QString(), QString(), 0);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        // The prompts of all three cases gather in one list. Taking only those after this position
        // gives the ones of the current case, and comparing with a list of one shows that no
        // second check spoke.
        const qsizetype antes = amb.prompt.texts().size();
        caso.prepara();
        EXPECT_FALSE(gera());
        EXPECT_EQ(amb.prompt.texts().mid(antes), QStringList{QString::fromUtf8(caso.mensagem)});
        EXPECT_EQ(achados(), QStringList{QStringLiteral("Anterior|||Achado anterior||")});
        EXPECT_TRUE(amb.chamadas.isEmpty());
    }
    // Read after the last case, so the two runs that stop at the event tables must leave the flag
    // standing.
    EXPECT_TRUE(amb.ctx.controles.focoMunicipio);
}

// Every check of the whole database logs its rows, the report shows and no
// staging table is touched; the creditors' documents are repaired all the same.
TEST_F(Gera2015, EachDataCheckLogsItsRowsAndStopsBeforeTheStagingTables)
{
    registraRotinas();
    // Most rows break one rule. Commitment 1 names person 7, who isn't registered, so its
    // nine-digit document can't be repaired. Liquidation 20 lies within 401 and 21 after it. Extra
    // account 30 has no CEOPCASP and an unknown plan account, which gives two findings, while 31
    // gives one. Commitments 2 to 4 serve the repair of documents. The REG000 and REG100 rows are
    // there to be found untouched afterwards.
    db().runScript(QStringLiteral(
        "INSERT INTO REG000 (TIPOREGISTRO, TIPO_DECLARACAO) VALUES ('000', '401');"
        "INSERT INTO REG100 (TIPOREGISTRO, REG000, UG) VALUES ('100', '401', 1);"
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO) VALUES ('09', '09', '0909');"
        "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '09', '09');"
        "INSERT INTO CENTROCUSTO (CENCOD, CENCODHP) VALUES (4, 0);"
        "INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPCENTROCUSTO, EMPPESSOA, EMPDOCPESSOA, EMPNOMEPESSOA) "
        "VALUES (1, '09', '09', 4, 7, '123456789', 'Sem Cadastro');"
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF) VALUES (8, 'Pessoa Fisica', 2, '98765432100');"
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCNPJ) VALUES (9, 'Empresa', 1, '12345678000190');"
        "INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPPESSOA, EMPDOCPESSOA) VALUES (2, '09', '09', 8, '1234567890');"
        "INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPPESSOA, EMPDOCPESSOA) VALUES (3, '09', '09', 9, '12.345.678/9');"
        "INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPPESSOA, EMPDOCPESSOA) VALUES (4, '09', '09', 8, '12345678901');"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA) VALUES (20, 1, '2016-03-05');"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA) VALUES (21, 1, '2016-05-05');"
        "INSERT INTO RECEITA_ORC (REOCOD, REOCLASSIFICACAO, REOORGAO, REOUNIDADE) VALUES (1, '11120101', '09', '09');"
        "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOCONTAPLANOECONTAS) VALUES (1, 30, '2188');"
        "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCONTAPLANOECONTAS) VALUES (2, 31, '9999', '2189');"
        "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOECONTAEXTRA) VALUES (1, 1);"
        "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOECONTAEXTRA) VALUES (2, 2);"));
    // A single run logs the findings of all these checks together: a check that finds something
    // lets the next ones work, and the run stops after them. The first two fields of a finding
    // hold 20 characters, which is why "Unidades Orçamentárias" is cut to "Unidades Orçamentári"
    // there and stands whole in the third.
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.relatorios, 1);
    // No unit condition: the budget unit 09.09 belongs to another managing unit.
    EXPECT_EQ(achados(),
              (QStringList{QStringLiteral("Centro de Custos|Histórico Padrão|Centro de Custos|Centro de Custos não vinculado "
                                          "ao Histórico Padrão||4"),
                           QStringLiteral("Conta Extra|PCASP|Conta PCASP|Conta Inexistente|2188|30"),
                           QStringLiteral("Conta Extra|PCASP|Conta PCASP|Conta Inexistente|2189|31"),
                           QStringLiteral("Conta Extra|PCASP|PCASP|Conta Não Vinculada ao PCASP|30|"),
                           QStringLiteral("Liquidações|Sub-Elementos||Liquidação Sem Sub-Elemento Vinculado|20|"),
                           QStringLiteral("Pessoa|Pessoa|Ducumento|Documento Inválido|7 - Sem Cadastro|"),
                           QStringLiteral("Receita Orçamentária|Orçamento|Classificação|Classificação não existe no "
                                          "orçamento|11120101-09-09|11120101-09-09"),
                           QStringLiteral("Unidades Orçamentári|Unidades Orçamentári|Unidades Orçamentárias|Orgao TCM "
                                          "não informado|0909|")}));
    // The planted header and entry are still there, so the checks ended the run before the
    // clearing.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG000")), 1);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 1);
    EXPECT_TRUE(amb.chamadas.isEmpty());
    // Ten digits or fewer take the creditor's CPF (a person) or CNPJ; eleven stay.
    const auto documento = [&](int empenho) {
        return db().scalar(QStringLiteral("SELECT EMPDOCPESSOA FROM EMPENHO WHERE EMPCOD = :E"), {{QStringLiteral("E"), empenho}})
            .toString();
    };
    // Person 8 is of type 2 and gives his CPF in place of the ten-digit document.
    EXPECT_EQ(documento(2), QStringLiteral("98765432100"));
    // "12.345.678/9" has twelve characters but nine digits, so the digits are what counts. Person
    // 9 is of type 1 and gives the CNPJ.
    EXPECT_EQ(documento(3), QStringLiteral("12345678000190"));
    // This commitment also names person 8, whose CPF is 98765432100. Eleven digits are left alone
    // even when they differ from the registered document.
    EXPECT_EQ(documento(4), QStringLiteral("12345678901"));
}

// A liquidation without sub-element is found whatever its commitment: none,
// one missing or one of another unit; a later one or one with a sub-element
// is not.
TEST_F(Gera2015, TheLiquidationCheckReadsEveryLiquidationOfThePeriod)
{
    registraRotinas();
    // The dates sit on the edge of 401: 31 falls on its last day, 2016-04-30, and is found, while
    // 33 falls on the next day and isn't. Commitment 1 has an eleven-digit document, and 09.09
    // isn't inserted as a budget unit, so the other checks add nothing to the expected list.
    db().runScript(QStringLiteral(
        "INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPPESSOA, EMPDOCPESSOA) VALUES (1, '09', '09', 1, '11111111111');"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA) VALUES (30, NULL, '2016-02-01');"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA) VALUES (31, 99, '2016-04-30');"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA) VALUES (32, 1, '2016-03-01');"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA) VALUES (33, NULL, '2016-05-01');"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA) VALUES (34, NULL, '2016-01-10');"
        "INSERT INTO LIQUIDACAOSUBELEMENTO (LISLIQUIDACAO) VALUES (34);"));
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.relatorios, 1);
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("Liquidações|Sub-Elementos||Liquidação Sem Sub-Elemento Vinculado|30|"),
                                      QStringLiteral("Liquidações|Sub-Elementos||Liquidação Sem Sub-Elemento Vinculado|31|"),
                                      QStringLiteral("Liquidações|Sub-Elementos||Liquidação Sem Sub-Elemento Vinculado|32|")}));
    EXPECT_TRUE(amb.chamadas.isEmpty());
}

// The classification checks come after the clearing and stop the run at the
// test after the persons' rows.
TEST_F(Gera2015, TheClassificationChecksStopAtThePersons)
{
    registraRotinas();
    // One revenue classification with a forecast and one expense classification used by an
    // appropriation. Element 33903900 has no NATUREZADESPESA row here; the tests that run on with
    // an appropriation insert one with its NATCOD_TCMPA. Each classification gives one finding.
    db().runScript(QStringLiteral(
        "INSERT INTO NATUREZARECEITA (NATCOD, NATCOD_TCMPA) VALUES ('1112010100', '');"
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAOUNIDADE) "
        "VALUES (1, '1112010100', 10, '0201');"
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTELEMENTO) VALUES (100, '33903900');"));
    // Shows which side of the clearing the stop falls on: this row must be gone at the end,
    // whereas the earlier data checks leave the staged rows alone.
    entrada(1, QStringLiteral("401"), QStringLiteral("D"), 10);
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.relatorios, 1);
    EXPECT_EQ(achados(), (QStringList{QStringLiteral("natureza da Despesa|PCASP|Conta Plano|Conta Não Vinculada ao "
                                                     "PCASP|33903900|"),
                                      QStringLiteral("natureza da Receita|PCASP|Conta Plano|Conta Não Vinculada ao "
                                                     "PCASP|1112010100|")}));
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 0);
    // The header and the two persons' rows are already staged when the run stops, and no builder
    // has been clicked.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG000")), 1);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG010")), 2);
    EXPECT_TRUE(amb.chamadas.isEmpty());
}

// --- Clearing, lock and order ------------------------------------------------------------

TEST_F(Gera2015, A402After401KeepsItsRowsAndRegenerating401TakesTheLaterPeriods)
{
    registraRotinas();
    amb.unidade(3, QStringLiteral("Fundo"));
    // Two rows of 401 that balance, one row of unit 1 in each later period and one of unit 3 in
    // 402. They separate the three conditions of the clearing: the period itself, the periods
    // after it and the unit.
    entrada(1, QStringLiteral("401"), QStringLiteral("D"), 5);
    entrada(1, QStringLiteral("401"), QStringLiteral("C"), 5);
    entrada(1, QStringLiteral("402"), QStringLiteral("D"), 7);
    entrada(1, QStringLiteral("403"), QStringLiteral("D"), 9);
    entrada(3, QStringLiteral("402"), QStringLiteral("D"), 11);

    periodo(QStringLiteral("402 Segundo Quadrimestre"));
    ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    QStringList ordem;
    for (const QString &b : BotoesGera2015(2016, QStringLiteral("402")))
        ordem << b + QStringLiteral(":1");
    // Compared as a list, so the order of the clicks counts as well as their names. The builders
    // read what earlier ones staged only if this order holds.
    EXPECT_EQ(amb.chamadas, ordem);
    EXPECT_FALSE(amb.chamadas.contains(QStringLiteral("NBSaldo:1")));
    EXPECT_EQ(linhasDoPeriodo(QStringLiteral("401")),
              (QStringList{QStringLiteral("1 52211010000 D 5.00"), QStringLiteral("1 52211010000 C 5.00")}));
    EXPECT_EQ(linhasDoPeriodo(QStringLiteral("402")), QStringList{QStringLiteral("3 52211010000 D 11.00")});
    // The row of 403 goes although the run is for 402: regenerating a period also drops the unit's
    // later ones.
    EXPECT_EQ(linhasDoPeriodo(QStringLiteral("403")), QStringList());

    // The first run cleared these two rows, so they are put back to give the 401 run later periods
    // to clear.
    entrada(1, QStringLiteral("402"), QStringLiteral("D"), 7);
    entrada(1, QStringLiteral("403"), QStringLiteral("D"), 9);
    periodo(QStringLiteral("401 Primeiro Quadrimestre"));
    ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(linhasDoPeriodo(QStringLiteral("401")), QStringList());
    EXPECT_EQ(linhasDoPeriodo(QStringLiteral("402")), QStringList{QStringLiteral("3 52211010000 D 11.00")});
    EXPECT_EQ(linhasDoPeriodo(QStringLiteral("403")), QStringList());
}

// The lock refuses before anything is cleared, so the 999 file can still be made.
TEST_F(Gera2015, ALocked401EndsWithItsMessageBeforeTheClearing)
{
    registraRotinas();
    entrada(1, QStringLiteral("401"), QStringLiteral("D"), 5);
    // The lock is a FERIADO row of type 98 in situation '2' with the unit's code and the period's
    // last day, here 2016-04-30. Changing only the unit, the situation or the year of that date
    // lets a run through, as the later steps here and the test of 902 show.
    db().exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERSITUACAO, FERDATAFINAL, FERUNIDADEORC) "
                             "VALUES (1, 98, '2', '2016-04-30', '1')"));
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.prompt.texts(), QStringList{QStringLiteral("Arquivos Já Gerado para este quadrimestre e o Sistema "
                                                             "encontra-se bloqueado para nova geração")});
    // Counted to prove the order: the staged entry survives, no header is written, no builder is
    // clicked and no file appears.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100")), 1);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG000")), 0);
    EXPECT_TRUE(amb.chamadas.isEmpty());
    EXPECT_FALSE(QFile::exists(arquivo()));

    // Another unit's lock, or a row not locked, lets the run through.
    db().exec(QStringLiteral("UPDATE FERIADO SET FERUNIDADEORC = '3'"));
    EXPECT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    // The unit is set back to '1' together with the new situation, so only the situation can
    // explain why this run passes.
    db().exec(QStringLiteral("UPDATE FERIADO SET FERUNIDADEORC = '1', FERSITUACAO = '1'"));
    EXPECT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
}

// 999 clears the period's staged rows of every unit and hands over to the
// annual balance, then ends with its success; without the balance routine the
// run ends with its finding.
TEST_F(Gera2015, TheBalancePeriodHandsOverToTheAnnualBalance)
{
    registraRotinas();
    amb.unidade(3, QStringLiteral("Fundo"));
    // Rows of 999 for two units: both must go, unlike a quadrimester's clearing, which keeps other
    // units' rows. The row of 403 shows that only the period 999 is cleared.
    entrada(1, QStringLiteral("999"), QStringLiteral("D"), 5);
    entrada(3, QStringLiteral("999"), QStringLiteral("D"), 6);
    entrada(3, QStringLiteral("403"), QStringLiteral("D"), 7);
    db().exec(QStringLiteral("INSERT INTO REG020 (TIPOREGISTRO, REG000) VALUES ('020', '999')"));
    periodo(QStringLiteral("999 Balanço Geral"));
    // Starts at -1, which neither a line count nor this counter should give, so the zeros expected
    // below also prove that the routine ran.
    int linhasRecebidas = -1;
    int numeroRecebido = -1;
    // Takes down what the balance routine is handed. It starts with no file lines and a counter of
    // 0, because the header, the persons and the sources of a quadrimester aren't built before it.
    amb.registra(QStringLiteral("NBBalanco"), [&](ContextoEcontas &c) {
        linhasRecebidas = int(c.LinhasArquivo.size());
        numeroRecebido = c.ContadorSequencial;
    });
    // False although the run succeeds: it ends with its success message inside the handler. The
    // message is checked further down.
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.chamadas, QStringList{QStringLiteral("NBBalanco:1")});
    EXPECT_EQ(linhasRecebidas, 0);
    EXPECT_EQ(numeroRecebido, 0);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '999'")), 0);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '403'")), 1);
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG020")), 0);
    // The run replaces the "Prefeitura" of SetUp with this text and the city's name, with a blank
    // on each side of "Balanço Geral".
    EXPECT_EQ(amb.ctx.controles.nomeUnidade, QStringLiteral(" Balanço Geral ") + amb.ctx.CidadeEntidade);
    EXPECT_EQ(amb.prompt.texts(),
              QStringList{QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + pasta.path()});

    // The routines are looked up by button name at the time of the click, so erasing the entry is
    // enough to make the next run log the finding.
    RotinasEcontas().erase(QStringLiteral("NBBalanco"));
    EXPECT_FALSE(gera());
    EXPECT_EQ(achados(), QStringList{QStringLiteral("eContas|Rotinas|NBBalanco|Rotina NBBalanco indisponível||")});
}

// Needs no fixture: the list follows from the year and the period code alone, without a database.
TEST(OrdemGera2015, TheBuildersOfEachPeriod)
{
    const QStringList comuns = {"rec2015", "arec2015", "NBaREC", "nbac",  "NBREX", "emp2015", "NBCEMP",
                                "liq2015", "NBaLIQ",   "pg2015", "NBaPG", "NBpEX", "nbrp",    "nbtb"};
    // The three builders of 401 come before the fourteen common ones, which gives seventeen.
    // Comparing lists fixes the order too.
    EXPECT_EQ(BotoesGera2015(2016, QStringLiteral("401")), QStringList({"odesp2015", "nboREC", "NBSaldo"}) + comuns);
    for (const char *periodo : {"402", "403", "902", "903"})
        EXPECT_EQ(BotoesGera2015(2016, QString::fromLatin1(periodo)), comuns) << periodo;
}

// 902 runs the year's flow without the lock test and the 401 builders.
TEST_F(Gera2015, Period902ClicksItsOrderWithoutTheLock)
{
    registraRotinas();
    // Dated 2016-12-31, the last day of the year that 902 covers. The same kind of row on a
    // quadrimester's last day would stop that quadrimester.
    db().exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERSITUACAO, FERDATAFINAL, FERUNIDADEORC) "
                             "VALUES (1, 98, '2', '2016-12-31', '1')"));
    periodo(QStringLiteral("902 LDO"));
    ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    QStringList esperadas;
    for (const QString &b : BotoesGera2015(2016, QStringLiteral("902")))
        esperadas << b + QStringLiteral(":1");
    EXPECT_EQ(amb.chamadas, esperadas);
    EXPECT_TRUE(QFile::exists(arquivo(QStringLiteral("902 LDO"))));

    // Clicks are added to the list from run to run, so it is emptied before the second order is
    // compared.
    amb.chamadas.clear();
    periodo(QStringLiteral("401 Primeiro Quadrimestre"));
    // The same day and month as the end of 401 but a year earlier. The lock must match the full
    // date, so this 401 run goes through.
    db().exec(QStringLiteral("UPDATE FERIADO SET FERDATAFINAL = '2015-04-30'"));
    ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    esperadas.clear();
    for (const QString &b : BotoesGera2015(2016, QStringLiteral("401")))
        esperadas << b + QStringLiteral(":1");
    EXPECT_EQ(amb.chamadas, esperadas);
}

// "Gerar" ends a quadrimester with its message about the open competence, and
// 902 with its success.
TEST_F(Gera2015, GerarEndsAQuadrimesterUnclosedAnd902WithItsSuccess)
{
    registraRotinas();
    // amb.gerar goes through the button, where the unit is given as text; gera calls the routine
    // directly with CodigoUG from SetUp.
    amb.ctx.controles.codigoUnidade = QStringLiteral("1");
    EXPECT_FALSE(amb.gerar());
    EXPECT_EQ(amb.prompt.texts().last(), QStringLiteral("Competêcia Não Encerrada, Não Gerado TXT!"));
    // The false result of "Gerar" says nothing about the file, which has been written by then.
    EXPECT_TRUE(QFile::exists(arquivo()));
    // No row of type 98 is added, so the quadrimester stays unlocked and can be generated again.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM FERIADO WHERE FERTIPO = 98")), 0);

    periodo(QStringLiteral("902 LDO"));
    amb.ctx.controles.codigoUnidade = QStringLiteral("1");
    EXPECT_TRUE(amb.gerar()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(amb.prompt.texts().last(),
              QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + pasta.path());
}

// --- Records, entries and the file ----------------------------------------------------------

// Two officers (one begun before the period, one who left in it, the first
// twice), an accountant, three sources (one in both passes), a builder's two
// rows, a zero appropriation row and another unit's row: the header, the
// persons, the sources, the entries renumbered from 8 with the balancing
// entry of 49.75 on the credit side, the trailer.
TEST_F(Gera2015, AQuadrimesterFileIsWrittenByteForByte)
{
    amb.unidade(3, QStringLiteral("Fundo"));
    // Person 1 gets the same term a second time and must appear once. Person 3 has a term within
    // 401 and one that ended on 2015-12-31, the day before it, so only the first counts. Source
    // 1001 comes from both the forecast and the appropriation, 0102 and 2000 from the
    // appropriation alone. The NATUREZADESPESA row is needed to get past the classification check.
    db().runScript(QStringLiteral(
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMISSAORG) "
        "VALUES (3, 'Ordenadora Tres', '33333333333', '9133330000', '2005-05-05');"
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO) "
        "VALUES ('02', '01', 1, '01', '2015-06-01');"
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
        "VALUES ('02', '01', 3, '01', '2016-02-01', '2016-03-15');"
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
        "VALUES ('02', '01', 3, '01', '2014-01-01', '2015-12-31');"
        "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1001', 'SAUDE');"
        "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('0102', 'EDUCACAO BASICA');"
        "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('2000', 'ASSISTENCIA');"
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREFONTERECURSO, PREORGAUNIDADE) VALUES (1, '1001', '0201');"
        "INSERT INTO NATUREZADESPESA (NATCOD, NATCOD_TCMPA) VALUES ('33903900', '3390390000');"
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTELEMENTO) VALUES (100, '02', '01', '33903900');"
        "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (1, 100, '1001');"
        "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (2, 100, '0102');"
        "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (3, 100, '2000');"));
    registraRotinas(QStringLiteral("emp2015"), [&](ContextoEcontas &c) {
        // Header 1, persons 2 to 4 and sources 5 to 7. With sources in the file the counter holds
        // the last number used, not the next free one.
        EXPECT_EQ(c.ContadorSequencial, 7);
        // The label is 102 characters long and has accented letters, so it tests both the width of
        // the column and the encoding. The columns the statement doesn't name, such as the bank
        // ones, are left for the file writer to fill with blanks.
        db().exec(QStringLiteral(
                      "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, BRANCO1, ESFERA_PODER, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, "
                      "DATA_LANCAMENTO, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, "
                      "COMPLEMENTO_HIS_PADRAO, VALOR, CPF_ORDENADOR, CPF_CONTADOR, CLASS_REC_DESP, COD_LICITACAO, BRANCO2, "
                      "FINAL, REG000, VELOTESTE, UG, DTINI, DTFIM) VALUES ('100', '0000000008', ' ', '1', '0000000003', "
                      "'0000000008', '10022016', '5001', '52211010000', 'D', '50010', 'Empenho 1', '000000000080000', "
                      "'11111111111', '22222222222', '3390390000', 'LIC-7', :ROTULO, '*', '401', 800, 1, '2016-01-01', "
                      "'2016-04-30')"),
                  {{QStringLiteral("ROTULO"), QStringLiteral("Empenho da Despesa Orçamentária ") + QString(70, QLatin1Char('x'))}});
        // Three rows with different ends. The credit of 750.25 goes into the file. The
        // appropriation row with amount 0 is removed, from the staging table as well. Unit 3's
        // debit of 1000 stays staged but reaches neither the file nor the total: 800.00 - 750.25 =
        // 49.75.
        db().runScript(QStringLiteral(
            "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, BRANCO1, ESFERA_PODER, ORGAO_UNIDADE_GESTORA, SEQ_CONTABIL, "
            "DATA_LANCAMENTO, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, VALOR, BANCO, AGENCIA, "
            "CONTA_CORRENTE, FINAL, REG000, VELOTESTE, UG, DTINI, DTFIM) VALUES ('100', '0000000009', ' ', '1', '0000000003', "
            "'0000000009', '15032016', '5001', '62211000000', 'C', '50010', '000000000075025', '999', '1', '2', '*', '401', "
            "750.25, 1, '2016-01-01', '2016-04-30');"
            "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, COD_CONTA, OPERACAO_CONTABIL, BRANCO2, FINAL, REG000, VELOTESTE, "
            "UG, DTINI, DTFIM) VALUES ('100', '0000000010', '52211010000', 'D', 'Orçamento da Despesa', '*', '401', 0, 1, "
            "'2016-01-01', '2016-04-30');"
            "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, COD_CONTA, OPERACAO_CONTABIL, FINAL, REG000, VELOTESTE, UG, DTINI, "
            "DTFIM) VALUES ('100', '0000000001', '52211010000', 'D', '*', '401', 1000, 3, '2016-01-01', '2016-04-30');"));
        c.ContadorSequencial = 11;
        c.UltimoSequencialLancamento = 10;
    });
    ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(amb.prompt.texts().isEmpty()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
    // The raw bytes are compared, so line ends, blanks and encoding count too. A change to the
    // seeds, to SetUp's generation date or to a column needs the stored file changed with it.
    EXPECT_EQ(testing_support::readAll(arquivo()),
              testing_support::readAll(testing_support::fixturePath(QStringLiteral("econtas/quadrimestre_2016_401.TXT"))));
    // With the zero row gone the two remaining rows become 8 and 9 and the balancing entry 10,
    // which leaves 11.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 11);
    // The officers come out as person 1 and then person 3, and the last one gives the default.
    EXPECT_EQ(amb.ctx.CpfOrdenadorPadrao, QStringLiteral("33333333333"));
    EXPECT_EQ(amb.ctx.CpfContadorPadrao, QStringLiteral("22222222222"));
    // The balancing entry stays a row of the period; the other unit's row too.
    EXPECT_EQ(linhasDoPeriodo(QStringLiteral("401")),
              (QStringList{QStringLiteral("1 52211010000 D 800.00"), QStringLiteral("1 62211000000 C 750.25"),
                           QStringLiteral("1 23711020000 C 49.75"), QStringLiteral("3 52211010000 D 1000.00")}));
}

// Without a source the entries follow the last person's line.
TEST_F(Gera2015, WithoutSourcesTheEntriesFollowTheLastPersonsLine)
{
    // Equal amounts on both sides, so no balancing entry joins the two lines. entrada numbers them
    // 1 and 2 and the file must show 4 and 5, which makes the renumbering visible.
    registraRotinas(QStringLiteral("rec2015"), [&](ContextoEcontas &) {
        entrada(1, QStringLiteral("401"), QStringLiteral("D"), 10);
        entrada(1, QStringLiteral("401"), QStringLiteral("C"), 10, QStringLiteral("62211010000"));
    });
    ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    QStringList numeros;
    // Characters 0 to 2 hold the record type and 3 to 12 its number; toInt drops the leading
    // zeros.
    for (const QString &linha : linhas(arquivo()))
        numeros << linha.left(3) + QLatin1Char(' ') + QString::number(linha.mid(3, 10).toInt());
    EXPECT_EQ(numeros, (QStringList{"000 1", "010 2", "010 3", "100 4", "100 5", "999 6"}));
}

// The header takes the period's code or "998", the first linked organ's
// CNPJ and twenty zeros; the persons and sources keep the period's code.
TEST_F(Gera2015, TheHeaderLineOfEachDeclaration)
{
    registraRotinas();
    // A second budget unit, under organ 05 with another CNPJ. The header must still show
    // 11222333000144, the CNPJ of organ 02.
    db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) "
                             "VALUES ('05', '01', '0501', '5')"));
    db().exec(QStringLiteral("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '05', '01')"));
    // The second pass runs on top of the first one's rows. The count of persons' rows stays 3 and
    // doesn't double, so the clearing works by the period's code even when the header says "998".
    for (const bool retificadora : {false, true}) {
        amb.ctx.controles.retificadora = retificadora;
        ASSERT_TRUE(gera()) << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
        const QString cabecalho = linhas(arquivo()).value(0);
        // The parts add up to 132 characters: 25 for the start, 53 blanks, 9, the code of 3 at
        // offset 87, the date of 8, twenty zeros and the CNPJ of 14. The date is the controls'
        // "05/05/2016" without its slashes.
        const QString inicio = QStringLiteral("0000000000001 20161501401") + QString(53, QLatin1Char(' '))
                               + QStringLiteral("BAL201600") + (retificadora ? QStringLiteral("998") : QStringLiteral("401"))
                               + QStringLiteral("05052016") + QString(20, QLatin1Char('0'))
                               + QStringLiteral("11222333000144");
        // Blanks up to 1199 characters and "*" as the 1200th, here 1199 - 132 = 1067 blanks.
        EXPECT_EQ(cabecalho, inicio + QString(1199 - inicio.size(), QLatin1Char(' ')) + QLatin1Char('*'));
        EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG010 WHERE REG000 = '401'")), 3);
    }
}

// The officer's term within the period, the accountant over the period, one
// person twice written once; the default CPFs from the last rows.
TEST_F(Gera2015, ThePersonsRowsOfAQuadrimester)
{
    // Person 3 has one officer's term inside 401 and one that begins on 2016-05-01, after it. The
    // same person's accountant signature begins in June with no end date. An open end mustn't
    // bring in a term that begins after the period.
    db().runScript(QStringLiteral(
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMISSAORG, PESEMAIL) "
        "VALUES (3, 'Ordenadora Tres', '33333333333', '9133330000', '2005-05-05', 'tres@exemplo.br');"
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO) VALUES ('02', '01', 1, '01', '2015-06-01');"
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
        "VALUES ('02', '01', 3, '01', '2016-02-01', '2016-03-15');"
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
        "VALUES ('02', '01', 3, '01', '2016-05-01', '2016-12-31');"
        "INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO, UGAFINAL) "
        "VALUES (2, 1, 3, 1, '2016-06-01', NULL);"));
    // The routine is called on its own here, so the test sets the dates and the counter that the
    // run would otherwise have ready. The counter of 1 stands for the header's number.
    amb.ctx.DataInicial = QDate(2016, 1, 1);
    amb.ctx.DataFinal = QDate(2016, 4, 30);
    amb.ctx.ContadorSequencial = 1;
    ASSERT_TRUE(platform::runHandler(
        [&] { ResponsaveisEcontas(amb.ctx, db(), VarianteResponsaveisEcontas::Quadrimestre2015); }));
    QStringList linhasReg;
    // Terms are cut to the period: person 1's, from 2015-06-01 with no end, becomes 01012016 to
    // 30042016, while person 3's lies inside it and keeps its own dates. The gap of two blanks in
    // the expected texts is an empty e-mail.
    platform::Query q = db().query(QStringLiteral("SELECT * FROM REG010 ORDER BY SEQUENCIAL"));
    q.exec();
    while (q.next())
        linhasReg << QStringList{q.text(QStringLiteral("SEQUENCIAL")).trimmed(), q.text(QStringLiteral("IND_TIPO_CARGO")).trimmed(),
                                 q.text(QStringLiteral("CPF")).trimmed(), q.text(QStringLiteral("DATA_INICIAL")).trimmed(),
                                 q.text(QStringLiteral("DATA_FINAL")).trimmed(), q.text(QStringLiteral("EMAIL")).trimmed(),
                                 q.text(QStringLiteral("REG000")).trimmed()}
                         .join(QLatin1Char(' '));
    // The accountant begun after the period is not the period's.
    EXPECT_EQ(linhasReg, (QStringList{QStringLiteral("0000000002 1 11111111111 01012016 30042016  401"),
                                      QStringLiteral("0000000003 1 33333333333 01022016 15032016 tres@exemplo.br 401"),
                                      QStringLiteral("0000000004 2 22222222222 01012016 30042016  401")}));
    // The rows took 2, 3 and 4. The routine starts from the last number used and leaves the next
    // free one.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 5);
    EXPECT_EQ(amb.ctx.CpfOrdenadorPadrao, QStringLiteral("33333333333"));
    EXPECT_EQ(amb.ctx.CpfContadorPadrao, QStringLiteral("22222222222"));
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// No accountant line ends the run with its message before the officers'; no
// officer line (a refusal that names the key) with its own.
TEST_F(Gera2015, APeriodWithoutAccountantsOrOfficersEndsWithItsMessage)
{
    // Gives the test a way to make single inserts fail: a CPF that is already in REG010 can't be
    // entered again.
    db().execSchema(QStringLiteral("ALTER TABLE REG010 ADD CONSTRAINT UQ_REG010_CPF UNIQUE (CPF)"));
    amb.ctx.DataInicial = QDate(2016, 1, 1);
    amb.ctx.DataFinal = QDate(2016, 4, 30);
    // Removes only the rows of 401, left by the call before. The blocking rows carry 999 and so
    // survive it.
    const auto responsaveis = [&] {
        db().exec(QStringLiteral("DELETE FROM REG010 WHERE REG000 = '401'"));
        return platform::runHandler(
            [&] { ResponsaveisEcontas(amb.ctx, db(), VarianteResponsaveisEcontas::Quadrimestre2015); });
    };
    // With both CPFs taken neither person can be written, and the accountants' message is the one
    // that comes. Once the accountant's CPF is freed, only the officer is refused and the second
    // message follows.
    db().exec(QStringLiteral("INSERT INTO REG010 (CPF, REG000) VALUES ('22222222222', '999')"));
    db().exec(QStringLiteral("INSERT INTO REG010 (CPF, REG000) VALUES ('11111111111', '999')"));
    EXPECT_FALSE(responsaveis());
    db().exec(QStringLiteral("DELETE FROM REG010 WHERE CPF = '22222222222'"));
    EXPECT_FALSE(responsaveis());
    EXPECT_EQ(amb.prompt.texts(), (QStringList{QStringLiteral("Arquivo Sem Registro de Contadores "),
                                              QStringLiteral("Arquivo Sem Registro de Ordenadores ")}));
    // Refused inserts leave no finding; the prompt is the only trace of them.
    EXPECT_TRUE(achados().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
}

// One row per budget unit and source over both passes, the code and name
// filled, numbered on from the run's counter, which follows the lines read back.
TEST_F(Gera2015, TheSourcesOfAUnitAreOneRowEach)
{
    // Source 1001 is forecast twice for 0201 and appropriated once, so three rows must become one
    // line. Source 3000 belongs to 0501, which isn't linked to unit 1, and shows only when the
    // sources of all units are asked for.
    db().runScript(QStringLiteral(
        "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1001', 'SAUDE');"
        "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('0102', 'EDUCACAO BASICA');"
        "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('3000', 'OUTRA');"
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) VALUES ('05', '01', '0501', '5');"
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREFONTERECURSO, PREORGAUNIDADE) VALUES (1, '1001', '0201');"
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREFONTERECURSO, PREORGAUNIDADE) VALUES (2, '1001', '0201');"
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREFONTERECURSO, PREORGAUNIDADE) VALUES (3, '3000', '0501');"
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE) VALUES (100, '02', '01');"
        "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (1, 100, '1001');"
        "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (2, 100, '0102');"));
    amb.ctx.ContadorSequencial = 5;
    // With the last argument true the counter follows the lines read back: the two lines take 5
    // and 6 and the counter stays at 6. The first line takes the counter's own value, not the one
    // after it.
    FontesRecursoEcontas(amb.ctx, db(), QStringLiteral("401"), FontesRecursoDe::Unidade, true);
    const QStringList fontes = amb.ctx.LinhasArquivo.toStringList();
    ASSERT_EQ(fontes.size(), 2);
    // The code is filled with zeros on the right, 1001 to 1001000000, and a short name with zeros
    // on the left to ten characters, SAUDE to 00000SAUDE. The longer name of the next line stays
    // as it is.
    EXPECT_EQ(fontes.at(0).left(145),
              QStringLiteral("0200000000005 100000000031001000000") + QStringLiteral("00000SAUDE") + QString(100, QLatin1Char(' ')));
    EXPECT_EQ(fontes.at(1).left(50), QStringLiteral("0200000000006 100000000030102000000EDUCACAO BASICA"));
    EXPECT_EQ(amb.ctx.ContadorSequencial, 6);

    // Every unit's sources for the budget law; the counter left where the inserts left it.
    amb.ctx.LinhasArquivo.clear();
    amb.ctx.ContadorSequencial = 5;
    FontesRecursoEcontas(amb.ctx, db(), QStringLiteral("901"), FontesRecursoDe::Todas, false);
    EXPECT_EQ(amb.ctx.LinhasArquivo.size(), 3);
    // With the last argument false the counter is the next free number: three rows from 5 on take
    // 5, 6 and 7 and leave 8. Code that numbers on from here must know which of the two forms it
    // gets.
    EXPECT_EQ(amb.ctx.ContadorSequencial, 8);
}

// --- The balancing entry ---------------------------------------------------------------------

TEST_F(Gera2015, TheBalancingEntryMakesUpTheUnitsDifference)
{
    struct Caso {
        const char *nome;
        double debitos;
        double creditos;
        const char *esperada;   // unit, account, side, amount; empty: no entry
    };
    // A surplus of debits is made up by a credit on 23711020000, 800.00 - 750.25 = 49.75. A
    // surplus of credits is made up by a debit on 23711030000, 130.50 - 100.00 = 30.50. Two equal
    // amounts with cents must give no entry at all, not one with a tiny remainder.
    const std::vector<Caso> casos = {
        {"debits above", 800.00, 750.25, "1 23711020000 C 49.75"},
        {"credits above", 100.00, 130.50, "1 23711030000 D 30.50"},
        {"equal", 42.10, 42.10, ""},
    };
    // Supplies an officer's row but no accountant's. The entry therefore takes its officer from
    // REG010 and its accountant from the default set below, 99999999999.
    db().exec(QStringLiteral("INSERT INTO REG010 (ORGAO_UNIDADE_GESTORA, CPF, DATA_INICIAL, DATA_FINAL, IND_TIPO_CARGO, "
                             "REG000) VALUES ('0000000003', '11111111111', '01012016', '30042016', '1', '401')"));
    amb.ctx.DataInicial = QDate(2016, 1, 1);
    amb.ctx.DataFinal = QDate(2016, 4, 30);
    amb.ctx.CpfContadorPadrao = QStringLiteral("99999999999");
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Keeps the new entry's number above those given by entrada, so that it sorts last among
        // unit 1's rows.
        amb.ctx.ContadorSequencial = 100;
        // The entry written for the case before would count in the next total.
        db().exec(QStringLiteral("DELETE FROM REG100"));
        entrada(1, QStringLiteral("401"), QStringLiteral("D"), caso.debitos);
        entrada(1, QStringLiteral("401"), QStringLiteral("C"), caso.creditos, QStringLiteral("62211010000"));
        // A debit of 500 for another unit. If the total weren't limited to the run's unit, all
        // three expected amounts would be wrong.
        entrada(3, QStringLiteral("401"), QStringLiteral("D"), 500, QStringLiteral("52211010000"), QStringLiteral("0000000007"));
        EquilibraDebitosCreditosEcontas(amb.ctx, db(), QStringLiteral("401"));
        const QStringList linhasUg = linhasDoPeriodo(QStringLiteral("401"));
        const QString esperada = QString::fromLatin1(caso.esperada);
        EXPECT_EQ(linhasUg.size(), esperada.isEmpty() ? 3 : 4);
        if (!esperada.isEmpty()) {
            // Third in the list: after unit 1's debit and credit, before unit 3's row.
            EXPECT_EQ(linhasUg.value(2), esperada);
        }
    }
    const QString sql = QStringLiteral(
        "SELECT DATA_LANCAMENTO || COD_EVENTO || COD_HISTORICO_PADRAO || ORGAO_UNIDADE_GESTORA || CPF_ORDENADOR || "
        "CPF_CONTADOR || VALOR || BRANCO2 FROM REG100 WHERE COD_EVENTO = '9000'");
    // Started afresh with one debit of 100, so that the whole entry can be compared. It is dated
    // on the period's last day, 30042016, and its VALOR holds the amount in cents in 15 digits:
    // 100.00 gives 000000000010000.
    db().exec(QStringLiteral("DELETE FROM REG100"));
    entrada(1, QStringLiteral("401"), QStringLiteral("D"), 100);
    EquilibraDebitosCreditosEcontas(amb.ctx, db(), QStringLiteral("401"));
    EXPECT_EQ(db().scalar(sql).toString().trimmed(),
              QStringLiteral("30042016900090001000000000311111111111999999999990000000000100"
                             "00contra partida saldo fianceiro"));
    // The same amount as text, with a decimal comma; the amounts read through linhasDoPeriodo have
    // a point.
    EXPECT_EQ(amb.ctx.ValorTexto, QStringLiteral("100,00"));
}

// 402's entry makes up only its own difference while 401's rows stay; a
// consolidated run totals every unit and writes on the run's unit's organ.
TEST_F(Gera2015, TheBalancingEntryOfALaterPeriodAndOfAConsolidatedRun)
{
    entrada(1, QStringLiteral("401"), QStringLiteral("D"), 100);
    entrada(1, QStringLiteral("401"), QStringLiteral("C"), 90, QStringLiteral("62211010000"));
    amb.ctx.ContadorSequencial = 100;
    amb.ctx.DataInicial = QDate(2016, 1, 1);
    amb.ctx.DataFinal = QDate(2016, 4, 30);
    EquilibraDebitosCreditosEcontas(amb.ctx, db(), QStringLiteral("401"));
    periodo(QStringLiteral("402 Segundo Quadrimestre"));
    // The dates are set by hand because choosing a period through the control is only part of what
    // a run does before it calls this routine.
    amb.ctx.DataInicial = QDate(2016, 5, 1);
    amb.ctx.DataFinal = QDate(2016, 8, 31);
    entrada(1, QStringLiteral("402"), QStringLiteral("D"), 50);
    entrada(1, QStringLiteral("402"), QStringLiteral("C"), 20, QStringLiteral("62211010000"));
    EquilibraDebitosCreditosEcontas(amb.ctx, db(), QStringLiteral("402"));
    // 50.00 - 20.00 = 30.00 for 402, next to the 100.00 - 90.00 = 10.00 already made up for 401.
    EXPECT_EQ(linhasDoPeriodo(QStringLiteral("402")),
              (QStringList{QStringLiteral("1 52211010000 D 50.00"), QStringLiteral("1 62211010000 C 20.00"),
                           QStringLiteral("1 23711020000 C 30.00")}));
    EXPECT_EQ(linhasDoPeriodo(QStringLiteral("401")),
              (QStringList{QStringLiteral("1 52211010000 D 100.00"), QStringLiteral("1 62211010000 C 90.00"),
                           QStringLiteral("1 23711020000 C 10.00")}));

    db().exec(QStringLiteral("DELETE FROM REG100"));
    entrada(1, QStringLiteral("402"), QStringLiteral("D"), 70, QStringLiteral("52211010000"), QStringLiteral("0000000003"));
    entrada(3, QStringLiteral("402"), QStringLiteral("C"), 20, QStringLiteral("62211010000"), QStringLiteral("0000000007"));
    // Consolidated, the debit of unit 1 and the credit of unit 3 go into one total, 70.00 - 20.00
    // = 50.00, in cents 000000000005000. The run's unit is set to 3, so the entry must carry unit
    // 3 and the organ 0000000007 that stands on its row.
    amb.ctx.controles.consolidada = true;
    amb.ctx.CodigoUG = 3;
    EquilibraDebitosCreditosEcontas(amb.ctx, db(), QStringLiteral("402"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ORGAO_UNIDADE_GESTORA || ' ' || UG || ' ' || VALOR FROM REG100 "
                                         "WHERE COD_EVENTO = '9000'"))
                  .toString(),
              QStringLiteral("0000000007 3 000000000005000"));
}

// --- The budget law ---------------------------------------------------------------------------

// Two persons in office (an officer whose term ended years ago is not
// declared), one source, two forecasts (one of 0) and one appropriation:
// header 1, persons 2-3, source 4, revenue 5-6 and 7-8 (none written for the
// 0), appropriation 9-10 (11 unused), trailer 12.
TEST_F(Gera2015, TheBudgetLawNumbersItsLinesAndWritesTheEntitysFile)
{
    // Both revenue classifications and the expense one have their NATCOD_TCMPA, and the project
    // and programme of the appropriation exist. The planted row of 401 starts within 2016, so a
    // clearing by dates instead of period text would take it.
    db().runScript(QStringLiteral(
        "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMISSAORG) "
        "VALUES (3, 'Ordenadora Tres', '33333333333', '9133330000', '2005-05-05');"
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
        "VALUES ('02', '01', 3, '01', '2008-01-01', '2010-12-31');"
        "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1001', 'SAUDE');"
        "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREFONTERECURSO, PREORGAUNIDADE, PRENATUREZARECEITA) "
        "VALUES (1, '1001', '0201', '1112010100');"
        "INSERT INTO NATUREZARECEITA (NATCOD, NATCOD_TCMPA) VALUES ('1112010100', '1112010100');"
        "INSERT INTO NATUREZARECEITA (NATCOD, NATCOD_TCMPA) VALUES ('1112020000', '11120200');"
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAOUNIDADE, ORCTIPORECEITA) "
        "VALUES (1, '1112010100', 1500, '0201', 1);"
        "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAOUNIDADE, ORCTIPORECEITA) "
        "VALUES (2, '1112020000', 0, '0201', 1);"
        "INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'Gestao');"
        "INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME) VALUES ('P1', 'Manutencao');"
        "INSERT INTO NATUREZADESPESA (NATCOD, NATCOD_TCMPA) VALUES ('33903900', '3390390000');"
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, "
        "DOTCODTIPO, DOTCODPROJETO, DOTELEMENTO, DOTVALOR, DOTNUMIDENT) "
        "VALUES (100, '02', '01', '10', '301', '0001', '2', '001', '33903900', 2000, 'P1');"
        "INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (1, 100, '1001');"
        "INSERT INTO REG100 (TIPOREGISTRO, REG000, UG, DTINI) VALUES ('100', '401', 1, '2016-01-01');"));
    periodo(QStringLiteral("901 LOA"));
    amb.ctx.CodigoUG = 5;   // the entity's file whatever the unit
    // False with a success message, as for 999: the budget law ends the run itself.
    EXPECT_FALSE(gera());
    EXPECT_EQ(amb.prompt.texts(),
              QStringList{QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + pasta.path()});
    const QStringList l = linhas(pasta.path() + QStringLiteral("/BELÉM_901 LOA_2016_ECONTAS.TXT"));
    // Header, two persons, one source, four entries and the trailer make nine lines, although the
    // trailer is numbered 12. Lines and numbers differ because 7, 8 and 11 are used up without a
    // line.
    ASSERT_EQ(l.size(), 9);
    QStringList numeros;
    for (const QString &linha : l) {
        EXPECT_EQ(linha.size(), 1200);
        // For an entry the ten characters at offset 25 hold its accounting number, which must
        // equal the line's own number, gaps included. For other records nothing is added after the
        // blank.
        numeros << linha.left(3) + QLatin1Char(' ') + QString::number(linha.mid(3, 10).toInt()) + QLatin1Char(' ')
                       + (linha.startsWith(QLatin1String("100")) ? QString::number(linha.mid(25, 10).toInt()) : QString());
    }
    EXPECT_EQ(numeros, (QStringList{"000 1 ", "010 2 ", "010 3 ", "020 4 ", "100 5 5", "100 6 6", "100 9 9",
                                    "100 10 10", "999 12 "}));
    // The header in the 2018 order with the entity's CNPJ and no organ.
    EXPECT_EQ(l.at(0).mid(87, 3), QStringLiteral("901"));
    // The CNPJ starts at offset 138 here and at 118 in a quadrimester's header. The 14 blanks
    // after it show that nothing follows it.
    EXPECT_EQ(l.at(0).mid(138, 28), QStringLiteral("05105127000109              "));
    // Each person in office to the year's end from the start of his term;
    // the entries signed by them.
    EXPECT_EQ(l.at(1).mid(25, 28), QStringLiteral("11111111111" "01062015" "31122016" "1"));
    // Only the end of the term is cut, from 2020 to 31122016. The start stays at 01012014, whereas
    // a quadrimester would move it to the period's first day. The last digit is 1 for the officer
    // and 2 for the accountant.
    EXPECT_EQ(l.at(2).mid(25, 28), QStringLiteral("22222222222" "01012014" "31122016" "2"));
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(l.at(i).mid(1035, 22), QStringLiteral("1111111111122222222222"));
    // Accounts, source and classification; the label's 132 after the classification.
    const auto campos = [](const QString &linha) {
        // Cuts out event, account, side, amount and the two characters at offset 389, which are 10
        // on the revenue pair and 20 on the expense pair.
        return QStringList{linha.mid(43, 4), linha.mid(47, 11), linha.mid(58, 1), linha.mid(364, 15), linha.mid(389, 2)}
            .join(QLatin1Char(' '));
    };
    // The forecast of 1500 in cents, 150000, filled to 15 digits. Each amount is written as a
    // debit and a credit, so the file balances by itself.
    EXPECT_EQ(campos(l.at(4)), QStringLiteral("1100 52111000000 D 000000000150000 10"));
    EXPECT_EQ(campos(l.at(5)), QStringLiteral("1100 62110000000 C 000000000150000 10"));
    EXPECT_EQ(campos(l.at(6)), QStringLiteral("2000 52211010000 D 000000000200000 20"));
    EXPECT_EQ(campos(l.at(7)), QStringLiteral("2000 62211000000 C 000000000200000 20"));
    EXPECT_EQ(l.at(4).mid(1057, 10), QStringLiteral("1112010100"));
    EXPECT_EQ(l.at(6).mid(1057, 10), QStringLiteral("3390390000"));
    // The label follows the classification's ten characters, 1057 + 10 = 1067, and its 132 end at
    // 1199, just before the closing "*".
    EXPECT_EQ(l.at(4).mid(1067, 132).trimmed(), QStringLiteral("orcamento Receita - PCASP"));
    EXPECT_EQ(l.at(6).mid(1067, 132).trimmed(), QStringLiteral("orcamento despesa - PCASP"));
    // The budget rows carry no unit nor dates; the other periods' rows stay.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '901' AND UG IS NULL AND DTINI IS NULL")), 4);
    // The 401 row from the seeds, with unit 1 and a date in the same year, is still there: the
    // budget law clears by its own period code only.
    EXPECT_EQ(amb.conta(QStringLiteral("SELECT COUNT(*) FROM REG100 WHERE REG000 = '401'")), 1);
    // The source code 1001 filled with zeros on the right to ten digits, as in the source records.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COD_FONTE_RECURSO FROM REG100 WHERE COD_CONTA = '52111000000'")).toString(),
              QStringLiteral("1001000000"));
}

}
