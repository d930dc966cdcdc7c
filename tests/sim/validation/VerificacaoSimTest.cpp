/*
 * Drives the rule checker over small tables and compares what it writes to SIM_ERROS and what it
 * shows with results worked out by hand or by a plainer run. The first tests give a section of
 * rules to a checker and look at terms, conditions, texts, line numbers and the select it builds.
 * Later ones run an order of sections in turn and again with other connections, and require equal
 * results. Those connections are shared pointers in ctx, set before a run and reset afterwards, so
 * that a later run in turn does without them.
 */
#include "VerificacaoSimFixtureTest.h"

#include "sim/core/ContagemParalelaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/TextoSqlSim.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <tuple>

namespace {

// A staging-like table of one row per case and a table to look keys up in.
class FrameTeste : public VerificacaoTeste {
protected:
    // CHECA_TESTE can hold a value as text, amount or integer, so a term can be tried on different
    // column types. CHECA_ALVO has a single row, A1 with 7, which both look-ups of secao() search;
    // a key such as A2 or 8 is therefore a miss.
    FrameTeste()
    {
        db().execSchema(QStringLiteral("CREATE TABLE CHECA_TESTE (C VARCHAR(40), UFX VARCHAR(2), V NUMERIC(15,2), "
                                       "W NUMERIC(15,2), D INTEGER, K VARCHAR(10), N INTEGER, GOVERNO INTEGER)"));
        db().execSchema(QStringLiteral("CREATE TABLE CHECA_ALVO (K VARCHAR(10), N INTEGER, COMP VARCHAR(6))"));
        sql(QStringLiteral("INSERT INTO CHECA_ALVO (K, N, COMP) VALUES ('A1', 7, '022024')"));
    }

    // Inside the fixture this member hides the free function of the same name; the tests write
    // ::secao(...) for the one that makes a section the executa of an order. A finding names its
    // row as {K}-{C}, so K A2 and C xy read A2-xy. Both look-ups go with the section even when no
    // rule reads them.
    SecaoVerificacaoSim secao(std::vector<RegraVerificacaoSim> regras) const
    {
        return {.tabela = QStringLiteral("999-Teste"),
                .relacao = QStringLiteral("Teste"),
                .identificacao = QStringLiteral("{K}-{C}"),
                .tabelaSql = QStringLiteral("CHECA_TESTE"),
                .consultas = {{.nome = QStringLiteral("ALVO"),
                               .tabela = QStringLiteral("CHECA_ALVO"),
                               .chaves = {{QStringLiteral("K"), QStringLiteral("K")}}},
                              {.nome = QStringLiteral("NUM"),
                               .tabela = QStringLiteral("CHECA_ALVO"),
                               .chaves = {{QStringLiteral("N"), QStringLiteral("N"), LigacaoSim::Inteiro}}}},
                .regras = std::move(regras)};
    }

    // Both texts become part of the statement, so valores holds SQL literals with their quotes or
    // placeholders such as :K, whose values come in params. Columns that are not named stay null,
    // and some cases rely on that.
    void linha(const QString &colunas, const QString &valores, const platform::Params &params = {})
    {
        sql(QStringLiteral("INSERT INTO CHECA_TESTE (%1) VALUES (%2)").arg(colunas, valores), params);
    }

    // Runs one section outside an order, with a checker made for the call. Findings already in
    // SIM_ERROS stay there, so a test that calls this twice empties them in between.
    void verifica(const SecaoVerificacaoSim &s)
    {
        VerificadorSim v(ctx, db());
        v.executaSecao(s);
    }
};

// coluna picks the column type that the term reads, valor is bound as a parameter, with a default
// QVariant for null, and achado tells whether the row must give a finding.
struct Caso {
    const char *nome;
    TesteSim teste;
    const char *coluna;
    QVariant valor;
    bool achado;
};

}

// One row and one rule per case, so the number of findings is 0 or 1 and shows directly whether
// the term reported the value.
TEST_F(FrameTeste, EachGenericTermGivesItsFinding)
{
    const QVariant nulo;
    // Some pairs fix finer rules. A set is matched as a run of letters: PG lies within CPG and
    // passes, GC does not. Lengths count blanks, so ab with a blank after it has three characters.
    // Texts read as integers are trimmed, and one without a number counts as 0: x equals 0, and
    // abc is a date before the year. Dates are measured against the fixture's 2024.
    const std::vector<Caso> casos = {
        {"length exact", tamanho(3), "C", "abc", false},
        {"length short", tamanho(3), "C", "ab", true},
        {"length long", tamanho(3), "C", "abcd", true},
        {"length not trimmed", tamanho(3), "C", "ab ", false},
        {"length of null", tamanho(3), "C", nulo, true},
        {"at least", tamanhoMinimo(3), "C", "ab", true},
        {"at least met", tamanhoMinimo(3), "C", "abcdef", false},
        {"at most", tamanhoMaximo(3), "C", "abcd", true},
        {"at most met", tamanhoMaximo(3), "C", "", false},
        {"filled empty", preenchido(), "C", "", true},
        {"filled", preenchido(), "C", "x", false},
        {"letter inside set", conjunto("CPG"), "C", "C", false},
        {"letters inside set", conjunto("CPG"), "C", "PG", false},
        {"letters not in order", conjunto("CPG"), "C", "GC", true},
        {"letter outside set", conjunto("CPG"), "C", "X", true},
        {"empty outside set", conjunto("CPG"), "C", "", true},
        {"null outside set", conjunto("CPG"), "C", nulo, true},
        {"blank-separated code", conjunto("AN AC AD PN"), "C", "AD", false},
        {"kind code", codigo("301"), "C", "301", false},
        {"other kind code", codigo("301"), "C", "302", true},
        {"first digit", comecaCom("1"), "C", "112345678", false},
        {"other first digit", comecaCom("1"), "C", "212345678", true},
        {"no first digit", comecaCom("1"), "C", "", true},
        {"amount zero", semValor(), "V", "0", true},
        {"amount null", semValor(), "V", nulo, true},
        {"amount one cent", semValor(), "V", "0.01", false},
        {"amount as text without number", semValor(), "C", "abc", true},
        {"number of zeros", semNumero(), "C", "000", true},
        {"number", semNumero(), "C", "010", false},
        {"quotes", aspas(), "C", "a\"b", true},
        {"no quotes", aspas(), "C", "a'b", false},
        {"date before the year", dataNoAno(), "D", 20231231, true},
        {"date in the year", dataNoAno(), "D", 20240101, false},
        {"date as text without number", dataNoAno(), "C", "abc", true},
        {"date as text before the year", dataNoAno(), "C", " 20231231 ", true},
        {"date as text in the year", dataNoAno(), "C", "20240102", false},
        {"null date", dataNoAno(), "D", nulo, true},
        {"complete date in the year", dataCompletaNoAno(), "D", 20240101, false},
        {"date of seven digits", dataCompletaNoAno(), "D", 2024010, true},
        {"integer equal", inteiroIgual(7), "N", 7, true},
        {"integer not equal", inteiroIgual(7), "N", 8, false},
        {"null integer as zero", inteiroDiferente(0), "N", nulo, false},
        {"integer above", inteiroAcima(7), "N", 8, true},
        {"integer not above", inteiroAcima(7), "N", 7, false},
        {"integer below", inteiroAbaixo(7), "N", -1, true},
        {"integer as trimmed text", inteiroIgual(7), "C", " 7 ", true},
        {"text without number as zero", inteiroIgual(0), "C", "x", true},
        {"year of the date", anoDaData(), "C", "20240315", false},
        {"other year of the date", anoDaData(), "C", "20230315", true},
        {"CPF", cpf(), "C", "52998224725", false},
        {"bad CPF", cpf(), "C", "52998224726", true},
        {"CNPJ trimmed", cnpj(), "C", " 11222333000181 ", false},
        {"bad CNPJ", cnpj(), "C", "11222333000182", true},
        {"CNPJ with letters", cnpj(), "C", "11A22333000181", true},
        {"PIS", pis(), "C", "12022206225", false},
        {"bad PIS", pis(), "C", "12022206226", true},
        {"short PIS", pis(), "C", "1202", true},
        {"UF", uf(), "C", "CE", false},
        {"bad UF", uf(), "C", "XX", true},
        {"empty UF", uf(), "C", "", true},
        {"exempt registration", inscricaoEstadual("UFX"), "C", "ISENTO", false},
        {"bad registration", inscricaoEstadual("UFX"), "C", "123", true},
        {"negative", negativo(), "V", "-0.01", true},
        {"zero not negative", negativo(), "V", "0", false},
        {"greater than", maiorQue("W"), "V", "10.01", true},
        {"not greater than", maiorQue("W"), "V", "10.00", false},
        {"differs", difere("W"), "V", "9.99", true},
        {"equal", difere("W"), "V", "10.00", false},
        {"found", naoEncontrado("ALVO"), "K", "A1", false},
        {"not found", naoEncontrado("ALVO"), "K", "A2", true},
        {"null key not found", naoEncontrado("ALVO"), "K", nulo, true},
        {"found as integer", naoEncontrado("NUM"), "N", 7, false},
        {"not found as integer", naoEncontrado("NUM"), "N", 8, true},
        {"always", sempre(), "C", "x", true},
        {"always, null too", sempre(), "C", nulo, true},
    };
    for (const Caso &c : casos) {
        // The section reads the whole table, so the case before must leave neither its row nor its
        // finding.
        sql(QStringLiteral("DELETE FROM CHECA_TESTE"));
        esvaziaAchados();
        const QString coluna = QString::fromLatin1(c.coluna);
        // UFX and W are filled for the terms that need a second column: 10.01 in V is greater than
        // this 10, and the registration is judged by the rules of CE.
        linha(coluna + QStringLiteral(", UFX, W"), QStringLiteral(":X, 'CE', 10"), {{"X", c.valor}});
        verifica(secao({{.coluna = coluna, .teste = c.teste, .campo = QStringLiteral("Campo"),
                         .erro = QStringLiteral("Mensagem")}}));
        EXPECT_EQ(achados().size(), c.achado ? 1 : 0) << c.nome;
    }
}

// One row that fails three rules shows where a finding takes its texts from. The look-up rule
// replaces the relation and the first occurrence, the second rule leaves the first occurrence to
// its column's value, xy, and the third replaces the table and the gravity. What a rule leaves out
// comes from the section, such as the identification A2-xy.
TEST_F(FrameTeste, FindingTextsComeFromTheRuleAndTheSection)
{
    linha(QStringLiteral("K, C, V"), QStringLiteral("'A2', 'xy', -1234.5"));
    // The third rule's table name comes back as its first 20 characters, 959- Agentes da Folh. The
    // {V:valor} form writes -1234.5 with grouping and two decimals, -1.234,50, in the error text
    // as well as in the occurrence.
    verifica(secao({
        {.teste = naoEncontrado("ALVO"), .relacao = QStringLiteral("Alvo"), .erro = QStringLiteral("Sem alvo"),
         .ocorrencia1 = QStringLiteral("{K} - {C}")},
        {.coluna = QStringLiteral("C"), .teste = tamanho(3), .campo = QStringLiteral("Campo C"),
         .erro = QStringLiteral("Tamanho")},
        {.coluna = QStringLiteral("V"), .teste = negativo(), .gravidade = OcorrenciaAviso,
         .tabela = QStringLiteral("959- Agentes da Folha de Pagamento"), .campo = QStringLiteral("Valor"),
         .erro = QStringLiteral("Negativo: {V:valor}"), .ocorrencia1 = QStringLiteral("{V:valor}"),
         .ocorrencia2 = QStringLiteral("")},
    }));
    // The failed look-up skips none of the later checks; the long TABELA is cut.
    EXPECT_EQ(achados(), (QStringList{
                             "Erro|999-Teste|Alvo||Sem alvo|A2 - xy|A2-xy|1",
                             "Erro|999-Teste|Teste|Campo C|Tamanho|xy|A2-xy|1",
                             "Aviso|959- Agentes da Folh|Teste|Valor|Negativo: -1.234,50|-1.234,50||1",
                         }));
    // A rule without a gravity counts as an error, which gives two; the third names
    // OcorrenciaAviso and goes to the other counter.
    EXPECT_EQ(ctx.QuantidadeErrosSim, 2);
    EXPECT_EQ(ctx.QuantidadeAvisosSim, 1);
}

TEST_F(FrameTeste, ConditionsOnAmountsDatesTextsAndTheCompetenceYear)
{
    // The condition guards a rule that reports whatever it reads, so a finding means that the
    // condition held. valores is SQL text with its own quotes, unlike the bound values in the test
    // of the terms.
    struct CasoCondicao {
        const char *nome;
        CondicaoRegraSim condicao;
        const char *colunas;
        const char *valores;
        bool vale;
    };
    // The limits are strict: 10 is not above 10, and 20240101 is not after the start of the year
    // while 20240102 is. The case of the null integer fills C alone, so N must read as 0. The
    // competence year comes from 032024, which is before 2025 but not before 2024.
    const std::vector<CasoCondicao> casos = {
        {"amount not above", seValorAcima("V", Currency::fromInteger(10)), "V", "10", false},
        {"amount above", seValorAcima("V", Currency::fromInteger(10)), "V", "10.01", true},
        {"integer equal", seInteiroIgual("N", 3), "N", "3", true},
        {"null integer reads 0", seInteiroIgual("N", 0), "C", "'x'", true},
        {"integer other", seInteiroIgual("N", 0), "N", "1", false},
        {"first of January", seDepoisDoInicioDoAno("D"), "D", "20240101", false},
        {"second of January", seDepoisDoInicioDoAno("D"), "D", "20240102", true},
        {"earlier year", seDepoisDoInicioDoAno("D"), "D", "20231231", false},
        {"begins with a blank", seComecaCom("C", " "), "C", "' a'", true},
        {"begins otherwise", seComecaCom("C", " "), "C", "'a '", false},
        {"empty begins with nothing", seComecaCom("C", " "), "C", "''", false},
        {"opposite", nao(seTexto("C", "a")), "C", "'a'", false},
        {"opposite holds", nao(seTexto("C", "a")), "C", "'b'", true},
        {"competence year before", seAnoCompetenciaAntes(2025), "C", "'a'", true},
        {"competence year not before", seAnoCompetenciaAntes(2024), "C", "'a'", false},
        {"competence year", seAnoCompetencia(2024), "C", "'a'", true},
        {"other competence year", seAnoCompetencia(2023), "C", "'a'", false},
    };
    for (const CasoCondicao &c : casos) {
        sql(QStringLiteral("DELETE FROM CHECA_TESTE"));
        esvaziaAchados();
        linha(QString::fromLatin1(c.colunas), QString::fromLatin1(c.valores));
        verifica(secao({{.teste = sempre(), .condicao = c.condicao, .erro = QStringLiteral("Achado")}}));
        EXPECT_EQ(achados().size(), c.vale ? 1 : 0) << c.nome;
    }
    // se() adds its condition to the rule's own: both must hold.
    for (const auto &[k, vale] : {std::pair{"k", true}, {"j", false}}) {
        sql(QStringLiteral("DELETE FROM CHECA_TESTE"));
        esvaziaAchados();
        linha(QStringLiteral("C, K"), QStringLiteral("'a', :K"), {{"K", QString::fromLatin1(k)}});
        // C is a in both rows, so the condition given to se() holds twice and the rule's own
        // condition on K decides: k gives a finding and j none. If se() replaced that condition, j
        // would give one too.
        verifica(secao({se(seTexto("C", "a"), {.teste = sempre(), .condicao = seTexto("K", "k")})}));
        EXPECT_EQ(achados().size(), vale ? 1 : 0) << k;
    }
}

TEST_F(FrameTeste, WholeAmountsRoundHalfAwayFromZero)
{
    QStringList esperados;
    for (const auto &[valor, texto] : {std::pair{"1234.50", "1.235"}, {"1234.49", "1.234"}, {"-0.50", "-1"},
                                       {"0.49", "0"}, {"1234567.40", "1.234.567"}, {"0", "0"}}) {
        sql(QStringLiteral("DELETE FROM CHECA_TESTE"));
        esvaziaAchados();
        linha(QStringLiteral("V"), QStringLiteral(":V"), {{"V", QString::fromLatin1(valor)}});
        verifica(secao({{.teste = sempre(), .ocorrencia1 = QStringLiteral("{V:inteiro}")}}));
        // Field 5 of the joined finding is OCORRENCIA1, where the rule's text lands. value(0)
        // returns an empty text when the list is empty, so a missing finding fails the check
        // instead of reading past the end.
        EXPECT_EQ(achados().value(0).section(u'|', 5, 5), QString::fromLatin1(texto)) << valor;
    }
}

TEST_F(FrameTeste, LineRulesItemsAndRowDisplay)
{
    for (const char *k : {"B1", "B2", "B3"})
        linha(QStringLiteral("K"), QStringLiteral(":K"), {{"K", QString::fromLatin1(k)}});
    // None of B1 to B3 is in CHECA_ALVO, so the look-up rule reports all three rows, while the
    // length rule passes on them. The items come to 3 rows at 1 plus 3 look-ups at 1, which makes
    // 6; the length rule would add 3 more if its itens were not 0.
    SecaoVerificacaoSim s = secao({{.teste = naoEncontrado("ALVO"), .erro = QStringLiteral("x")},
                                   {.coluna = QStringLiteral("K"), .teste = tamanho(2), .erro = QStringLiteral("y"),
                                    .itens = 0}});
    // A select has no fixed row order without this, and the row texts expected below depend on it.
    s.ordenacao = QStringLiteral("K");
    s.dado = QStringLiteral("Chave {K}");
    s.itensPorLinha = 1;

    verifica(s);
    QStringList linhas;
    for (const QString &a : achados())
        linhas << a.section(u'|', 7);
    EXPECT_EQ(linhas, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(edit6, (QStringList{"Chave B1", "Chave B2", "Chave B3"}));
    // One item per row and one for the look-up; the rule with no items adds none.
    EXPECT_EQ(ctx.ItensVerificadosSim, 6);
    EXPECT_EQ(edit5, QStringLiteral("6"));

    esvaziaAchados();
    // With Zero the same three findings must carry LINHA 0 instead of the number of their row.
    s.linha = LinhaSecaoSim::Zero;
    verifica(s);
    linhas.clear();
    for (const QString &a : achados())
        linhas << a.section(u'|', 7);
    EXPECT_EQ(linhas, (QStringList{"0", "0", "0"}));
}

TEST_F(FrameTeste, ASectionWithoutRowsOnlyAdvancesItsStep)
{
    // The rule would report a row with C missing; the table has no rows at all, so the rule does
    // not run and the step is the one thing that moves.
    SecaoVerificacaoSim s = secao({{.coluna = QStringLiteral("C"), .teste = preenchido()}});
    VerificadorSim v(ctx, db());
    v.executaSecao(s);
    EXPECT_TRUE(achados().isEmpty());
    EXPECT_EQ(v.passos(), 1);
    // The bar gets the step as a percentage in whole numbers: 1 * 100 / 59 is 1.
    EXPECT_EQ(barra1, (std::vector<int>{1 * 100 / 59}));

    // A section may bring a finding for the case that its select gives no row. No line belongs to
    // it, hence nullopt, which reads back as 0.
    s.semLinhas = AchadoSim{OcorrenciaErro, "999-Teste", "Teste", "", "Sem linhas", "", "", std::nullopt};
    v.executaSecao(s);
    EXPECT_EQ(achados(), (QStringList{"Erro|999-Teste|Teste||Sem linhas|||0"}));
}

// The rows are checked as the select reads them, in the section's one
// transaction: a check that fails on the way keeps the findings before it, and
// the section's select reads the derived and look-up columns by name whatever
// their case.
TEST_F(FrameTeste, AFailedCheckKeepsTheSectionsEarlierFindings)
{
    for (const char *k : {"C1", "C2"})
        linha(QStringLiteral("K"), QStringLiteral(":K"), {{"K", QString::fromLatin1(k)}});
    // Row C1 gets past the third rule because that rule asks for C2. Row C2 gives x and y and then
    // reaches the rule on AUSENTE, a column the table does not have, which throws. The first rule
    // names its column in lower case, which must still find K.
    SecaoVerificacaoSim s = secao({{.coluna = QStringLiteral("k"), .teste = tamanho(3), .erro = QStringLiteral("x")},
                                   {.teste = naoEncontrado("ALVO"), .erro = QStringLiteral("y")},
                                   se(seTexto(QStringLiteral("K"), QStringLiteral("C2")),
                                      regra(QStringLiteral("AUSENTE"), preenchido(), {}, QStringLiteral("z")))});
    // C1 has to come first, or the failure would strike before its two findings were written.
    s.ordenacao = QStringLiteral("K");
    EXPECT_THROW(verifica(s), std::invalid_argument);
    QStringList erros;
    for (const QString &a : achados())
        erros << a.section(u'|', 4, 4) + a.section(u'|', 7);
    EXPECT_EQ(erros, (QStringList{"x1", "y1", "x2", "y2"}));
    // The section's transaction must have ended in spite of the exception, with the four findings
    // kept; left open, it would take in the statements that come after it.
    EXPECT_FALSE(db().inTransaction());
}

// The select reads the table's columns the rules, their conditions and the
// texts name, and no other: the driver converts every column it fetches.
TEST_F(FrameTeste, TheSelectReadsOnlyTheColumnsTheSectionNames)
{
    linha(QStringLiteral("C, UFX, V, W, D, K, N"), QStringLiteral("'abc', 'CE', 10, 20, 20240105, 'Z9', 3"));
    // The names come from different places: c from the rule's column, W from its test, V from its
    // condition, D from the error text and K from the identification. The select lists them in
    // that order, and C, named again by the identification, appears once.
    SecaoVerificacaoSim s = secao({se(seValorAcima(QStringLiteral("V"), Currency()),
                                      regra(QStringLiteral("c"), difere(QStringLiteral("W")), QStringLiteral("Campo"),
                                            QStringLiteral("{D:inteiro} {=}"))),
                                   {.teste = naoEncontrado("ALVO"), .erro = QStringLiteral("sem alvo {X}")}});
    // N is named inside this expression alone, so the row offers X, here 3 * 2 = 6, and not N
    // itself.
    s.calculadas = {{QStringLiteral("X"), QStringLiteral("M.N * 2")}};
    const QStringList tabela{"C", "UFX", "V", "W", "D", "K", "N", "GOVERNO"};
    const QString sql = ConsultaDaSecaoSim(s, tabela);
    EXPECT_TRUE(sql.startsWith(QStringLiteral("SELECT M.C, M.W, M.V, M.D, M.K, (M.N * 2) AS X, "))) << qPrintable(sql);
    // M.X would mean that the derived X was taken for a column of the table; M.UFX and M.GOVERNO
    // are columns that no rule or text names.
    for (const char *fora : {"M.*", "M.UFX", "M.GOVERNO", "M.N AS", "M.X"})
        EXPECT_FALSE(sql.contains(QLatin1String(fora))) << fora;
    // Without the table's columns, or reading none of them: every column.
    EXPECT_TRUE(ConsultaDaSecaoSim(s).startsWith(QStringLiteral("SELECT M.*, ")));
    // sempre() reads no column and the identification is cleared below, so nothing names one. A
    // select needs something to read, hence the fall back to M.*.
    SecaoVerificacaoSim semColunas = secao({{.teste = sempre(), .erro = QStringLiteral("e")}});
    semColunas.identificacao.clear();
    EXPECT_TRUE(ConsultaDaSecaoSim(semColunas, tabela).startsWith(QStringLiteral("SELECT M.*, ")));

    verifica(s);
    QStringList erros;
    for (const QString &a : achados())
        erros << a.section(u'|', 4, 4) + u'/' + a.section(u'|', 6, 6);
    // {D:inteiro} groups 20240105 as 20.240.105, {=} stands for the value of the rule's own
    // column, abc, and {X} reads the derived 6.
    EXPECT_EQ(erros, (QStringList{"20.240.105 abc/Z9-abc", "sem alvo 6/Z9-abc"}));
}

// A text key finds what the cast to VARCHAR(255) found: the cast is left out
// for the row's text of the database's character set and collation (blanks at
// the end, case, accents, empty and null texts), and kept for a longer text,
// a number and a text of another character set; the same through a select of
// its own that gives the table's columns.
TEST_F(FrameTeste, ATextKeyFindsWhatTheCastFound)
{
    // VC and CH are short texts in the database's character set, the two that can be compared
    // without the cast. LONGO may exceed the cast's 255 characters, NUM is a number and U8 has a
    // character set of its own, so these three keep it.
    db().execSchema(QStringLiteral("CREATE TABLE CHECA_CHAVES (ID INTEGER, VC VARCHAR(10), CH CHAR(6), "
                                   "LONGO VARCHAR(300), NUM INTEGER, U8 VARCHAR(10) CHARACTER SET UTF8)"));
    db().execSchema(QStringLiteral("CREATE TABLE CHECA_TEXTOS (T VARCHAR(12), C CHAR(8))"));
    for (const char *t : {"AB", "ção", "", "01", " X", "7"})
        sql(QStringLiteral("INSERT INTO CHECA_TEXTOS (T, C) VALUES (:T, :T)"), {{QStringLiteral("T"), QString::fromUtf8(t)}});
    const QVariant nulo;
    const std::vector<std::vector<QVariant>> linhas = {
        {1, "AB", "AB", "AB", 1, "AB"},
        {2, "AB  ", "AB    ", "AB ", 7, "ab"},
        {3, "ab", "ab", QString::fromUtf8("ção"), nulo, QString::fromUtf8("ção")},
        {4, nulo, nulo, nulo, 10, nulo},
        {5, "", "", "", 0, ""},
        {6, "X", " X", " X", 1, " X"},
        {7, QString::fromUtf8("ção "), QString::fromUtf8("ÇÃO"), "01", 7, "01"},
        {8, " X ", "01", "7", nulo, "7 "},
    };
    for (const auto &v : linhas)
        sql(QStringLiteral("INSERT INTO CHECA_CHAVES (ID, VC, CH, LONGO, NUM, U8) VALUES (:I, :VC, :CH, :L, :N, :U)"),
            {{QStringLiteral("I"), v[0]}, {QStringLiteral("VC"), v[1]}, {QStringLiteral("CH"), v[2]},
             {QStringLiteral("L"), v[3]}, {QStringLiteral("N"), v[4]}, {QStringLiteral("U"), v[5]}});
    SecaoVerificacaoSim s{.tabela = QStringLiteral("999-Teste"), .relacao = QStringLiteral("Teste"),
                          .identificacao = QStringLiteral("{ID}"), .tabelaSql = QStringLiteral("CHECA_CHAVES"),
                          .ordenacao = QStringLiteral("ID")};
    QStringList esperados;
    for (const QString &alvo : {QStringLiteral("T"), QStringLiteral("C")})
        for (const QString &daLinha : {QStringLiteral("VC"), QStringLiteral("CH"), QStringLiteral("LONGO"),
                                      QStringLiteral("NUM"), QStringLiteral("U8")}) {
            // A searched column and a row column make one look-up, named after both, as VCT for VC
            // against T; its rule uses that name as the error text. The expected misses come from
            // the engine itself with the cast written out, so the test holds whatever the
            // collation makes of case and accents.
            const QString nome = daLinha + alvo;
            s.consultas.push_back({.nome = nome, .tabela = QStringLiteral("CHECA_TEXTOS"), .chaves = {chave(alvo, daLinha)}});
            s.regras.push_back({.teste = naoEncontrado(nome), .erro = nome});
            auto q = db().query(QStringLiteral("SELECT ID FROM CHECA_CHAVES M WHERE NOT EXISTS (SELECT 1 FROM "
                                               "CHECA_TEXTOS L WHERE L.%1 = COALESCE(CAST(M.%2 AS VARCHAR(255)), ''))")
                                    .arg(alvo, daLinha));
            q.exec();
            // An entry joins the row's ID, padded to two digits, and the look-up's name, in the
            // form 03 VCT, so that this list and the one built from the findings sort alike as
            // text.
            while (q.next())
                esperados << QStringLiteral("%1 %2").arg(q.integer("ID"), 2, 10, QChar(u'0')).arg(nome);
        }
    esperados.sort();
    // Keeps the comparison below from passing on two empty or nearly empty lists.
    EXPECT_GT(esperados.size(), 10);
    // The table itself, and a select of its own that gives the table's columns.
    SecaoVerificacaoSim daSelecao = s;
    // tabelaDasColunas, set next, names the table whose columns this select passes on; EXTRA shows
    // that the select may add a column without losing the short comparison.
    daSelecao.tabelaSql = QStringLiteral("(SELECT T.*, 1 AS EXTRA FROM CHECA_CHAVES T)");
    daSelecao.tabelaDasColunas = QStringLiteral("CHECA_CHAVES");
    for (const SecaoVerificacaoSim *secao : {&s, &daSelecao}) {
        sql(QStringLiteral("DELETE FROM SIM_ERROS"));
        QStringList lidas;
        // The observer writes into lidas, a local of this loop, so the earlier observer must be
        // put back before the list goes out of scope. Putting it back right after the run also
        // keeps the test's own reads out of the list.
        const auto anterior = db().observeStatements([&lidas](const QString &sql) { lidas << sql; });
        verifica(*secao);
        db().observeStatements(anterior);
        const QString consulta = lidas.filter(QStringLiteral("CHECA_CHAVES")).filter(QStringLiteral("EXISTS")).value(0);
        for (const char *sem : {"L.T = COALESCE(M.VC, '')", "L.C = COALESCE(M.CH, '')"})
            EXPECT_TRUE(consulta.contains(QLatin1String(sem))) << sem << qPrintable(consulta);
        for (const char *com : {"CAST(M.LONGO AS", "CAST(M.NUM AS", "CAST(M.U8 AS"})
            EXPECT_TRUE(consulta.contains(QLatin1String(com))) << com;
        QStringList achadas;
        // Rebuilds the form used in esperados: field 6 is the identification, here the row's ID,
        // and field 4 the error text, here the look-up's name.
        for (const QString &a : achados())
            achadas << QStringLiteral("%1 %2").arg(a.section(u'|', 6, 6).toInt(), 2, 10, QChar(u'0')).arg(a.section(u'|', 4, 4));
        achadas.sort();
        EXPECT_EQ(achadas, esperados) << qPrintable(secao->tabelaSql);
    }
}

// A registry look-up matched in memory finds what the EXISTS finds: blanks at
// the end, case, accents, empty and null texts on either side, two registry
// rows sharing a key, a null integer, a text key that may be null in the
// registry, a condition with the section's parameters, a look-up made only
// where its own condition holds (a rule reading it elsewhere throws); a text
// key of the row's integer is still the engine's. Through the table and through a select
// of its own, which reads only the columns its section names. The registry's
// statement is part of the section's, so that a read ahead knows its table.
TEST_F(FrameTeste, ARegistryLookUpInMemoryFindsWhatTheExistsFound)
{
    db().execSchema(QStringLiteral("CREATE TABLE CHECA_LINHAS (ID INTEGER, VC VARCHAR(10), CH CHAR(6), NUM INTEGER, "
                                   "FT VARCHAR(4), OUTRA VARCHAR(10))"));
    db().execSchema(QStringLiteral("CREATE TABLE CHECA_REG (T VARCHAR(12), C CHAR(8), N INTEGER, F VARCHAR(4), "
                                   "COMP VARCHAR(6))"));
    const QVariant nulo;
    // The columns are T, C, N, F and COMP. The first two rows share the key AB and differ in F,
    // one row has a null N, one has null texts, and the ção row belongs to 022024 while the others
    // belong to 032024.
    const std::vector<std::vector<QVariant>> registro = {
        {"AB", "AB", 7, nulo, "032024"},
        {"AB", "AB", 7, "01", "032024"},
        {QString::fromUtf8("ção"), QString::fromUtf8("ção"), nulo, "", "022024"},
        {"", "", 0, nulo, "032024"},
        {nulo, nulo, 9, "02", "032024"},
        {"X ", " X", 3, nulo, "032024"},
    };
    for (const auto &v : registro)
        sql(QStringLiteral("INSERT INTO CHECA_REG (T, C, N, F, COMP) VALUES (:T, :C, :N, :F, :P)"),
            {{QStringLiteral("T"), v[0]}, {QStringLiteral("C"), v[1]}, {QStringLiteral("N"), v[2]},
             {QStringLiteral("F"), v[3]}, {QStringLiteral("P"), v[4]}});
    // The columns are ID, VC, CH, NUM and FT. Rows 1 to 3 differ in trailing blanks and case, row
    // 6 has accents, and row 7 has a blank before its text in VC. The numbers 8 and -1 are not in
    // the registry.
    const std::vector<std::vector<QVariant>> linhas = {
        {1, "AB", "AB", 7, nulo},
        {2, "AB  ", "AB    ", 7, "01"},
        {3, "ab", "ab", nulo, ""},
        {4, nulo, nulo, 0, nulo},
        {5, "", "", 9, "02"},
        {6, QString::fromUtf8("ção"), QString::fromUtf8("ÇÃO"), 3, "x"},
        {7, " AB", "X", 8, nulo},
        {8, "X", " X", -1, "01 "},
    };
    for (const auto &v : linhas)
        sql(QStringLiteral("INSERT INTO CHECA_LINHAS (ID, VC, CH, NUM, FT, OUTRA) VALUES (:I, :V, :C, :N, :F, 'o')"),
            {{QStringLiteral("I"), v[0]}, {QStringLiteral("V"), v[1]}, {QStringLiteral("C"), v[2]},
             {QStringLiteral("N"), v[3]}, {QStringLiteral("F"), v[4]}});
    struct Consulta {
        const char *nome;
        std::vector<ChaveConsultaSim> chaves;
        const char *condicao;
        std::vector<int> naoAchadas;   // worked out by hand from the rows above
        const char *quando = "";       // read for NUM above 5 alone, its rule too
    };
    // VC misses row 3, whose ab differs in case, and row 7 with its leading blank, but finds AB
    // with blanks at the end. NUM finds row 3 because a null integer is looked up as 0, which the
    // registry has. COMP also misses row 6, as ção is registered under 022024. QVC is read on rows
    // 1, 2, 5 and 7, those with NUM above 5, and of these row 7 is the miss.
    const std::vector<Consulta> consultas = {
        {"VC", {chave("T", "VC")}, "", {3, 7}},
        {"CH", {chave("C", "CH")}, "", {3, 6, 7}},
        {"NUM", {chave("N", "NUM", LigacaoSim::Inteiro)}, "", {7, 8}},
        {"FONTE", {chave("T", "VC"), chave("F", "FT", LigacaoSim::TextoOuNulo)}, "", {3, 5, 6, 7, 8}},
        {"COMP", {chave("T", "VC")}, "L.COMP = :PARAM1", {3, 6, 7}},
        {"CAST", {chave("T", "NUM")}, "", {1, 2, 4, 5, 6, 7, 8}},
        {"QVC", {chave("T", "VC")}, "", {7}, "M.NUM > 5"},
    };
    SecaoVerificacaoSim s{.tabela = QStringLiteral("999-Teste"), .relacao = QStringLiteral("Teste"),
                          .identificacao = QStringLiteral("{ID}"), .tabelaSql = QStringLiteral("CHECA_LINHAS"),
                          .ordenacao = QStringLiteral("ID")};
    QStringList esperados;
    for (const Consulta &c : consultas) {
        s.consultas.push_back({.nome = QString::fromLatin1(c.nome), .tabela = QStringLiteral("CHECA_REG"),
                               .chaves = c.chaves, .condicao = QString::fromLatin1(c.condicao),
                               .quando = QString::fromLatin1(c.quando)});
        // A rule that reads a look-up made under a condition needs a condition that implies it;
        // here both ask for NUM above 5. Without it the check throws, as the end of this test
        // shows.
        s.regras.push_back({.teste = naoEncontrado(QString::fromLatin1(c.nome)),
                            .condicao = *c.quando ? seInteiroAcima(QStringLiteral("NUM"), 5) : CondicaoRegraSim(),
                            .erro = QString::fromLatin1(c.nome)});
        for (const int id : c.naoAchadas)
            esperados << QStringLiteral("%1 %2").arg(id, 2, 10, QChar(u'0')).arg(QLatin1String(c.nome));
    }
    esperados.sort();
    // The same look-ups marked to be matched in memory. s itself stays unmarked, so the engine's
    // way is held to the same hand-made list.
    SecaoVerificacaoSim naMemoria = s;
    for (ConsultaVerificacaoSim &c : naMemoria.consultas)
        c.registro = true;
    SecaoVerificacaoSim daSelecao = naMemoria;
    daSelecao.tabelaSql = QStringLiteral("(SELECT T.*, 1 AS EXTRA FROM CHECA_LINHAS T)");
    daSelecao.tabelaDasColunas = QStringLiteral("CHECA_LINHAS");
    for (const SecaoVerificacaoSim *secao : {&s, &naMemoria, &daSelecao}) {
        esvaziaAchados();
        QStringList lidas;
        const auto anterior = db().observeStatements([&lidas](const QString &sql) { lidas << sql; });
        verifica(*secao);
        db().observeStatements(anterior);
        QStringList achadas;
        for (const QString &a : achados())
            achadas << QStringLiteral("%1 %2").arg(a.section(u'|', 6, 6).toInt(), 2, 10, QChar(u'0')).arg(a.section(u'|', 4, 4));
        achadas.sort();
        EXPECT_EQ(achadas, esperados) << qPrintable(secao->tabelaSql);
        QString daSecao;
        // The section's own select is the first statement on its table that does not begin with
        // SELECT FIRST 0.
        for (const QString &l : lidas.filter(QStringLiteral("CHECA_LINHAS")))
            if (daSecao.isEmpty() && !l.startsWith(QStringLiteral("SELECT FIRST 0")))
                daSecao = l;
        if (secao == &s) {
            // One EXISTS for each of the seven look-ups, since none is marked registro in s.
            EXPECT_EQ(daSecao.count(QStringLiteral("EXISTS")), 7) << qPrintable(daSecao);
            continue;
        }
        // Only the integer cast as text is looked up by the engine.
        EXPECT_EQ(daSecao.count(QStringLiteral("EXISTS")), 1) << qPrintable(daSecao);
        EXPECT_TRUE(daSecao.contains(QStringLiteral("AS ACHOU_CAST")));
        // The engine still works out the condition of QVC, as a column of the select, while the
        // match itself is made in memory; hence QUANDO_QVC is there and ACHOU_QVC is not.
        EXPECT_TRUE(daSecao.contains(QStringLiteral("AS QUANDO_QVC")));
        EXPECT_FALSE(daSecao.contains(QStringLiteral("ACHOU_QVC")));
        EXPECT_FALSE(daSecao.contains(QStringLiteral("M.*"))) << qPrintable(daSecao);
        // FONTE has two keys and therefore reads T and F of the registry. The statement checked
        // next is that of COMP, which reads one key and carries the look-up's condition with its
        // parameter.
        EXPECT_TRUE(lidas.contains(QStringLiteral("SELECT L.T, L.F FROM CHECA_REG L"))) << qPrintable(lidas.join(u'\n'));
        EXPECT_TRUE(lidas.contains(QStringLiteral("SELECT L.T FROM CHECA_REG L WHERE (L.COMP = :PARAM1)")));
        // This text begins with the section's select and goes on past it, and CHECA_REG is named
        // in it. Someone who searches it for the tables of a section thus finds the registry too,
        // although the select no longer looks into it for most keys.
        const QString completa = CatalogoVerificacaoSim(db()).consultaDa(*secao);
        EXPECT_TRUE(completa.startsWith(daSecao));
        EXPECT_TRUE(nomeiaTabelaSim(completa, QStringLiteral("CHECA_REG")));
    }
    // A condition that reads the row leaves the look-up to the engine.
    SecaoVerificacaoSim daLinha = naMemoria;
    // The two lists must shrink together: a rule left without its look-up would name one that the
    // section no longer has.
    daLinha.consultas.resize(1);
    daLinha.regras.resize(1);
    // M.OUTRA makes the condition depend on the row, so the matching registry rows cannot be
    // gathered once for the whole section.
    daLinha.consultas[0].condicao = QStringLiteral("L.COMP = M.OUTRA || '024'");
    EXPECT_TRUE(CatalogoVerificacaoSim(db()).consultaDa(daLinha).contains(QStringLiteral("EXISTS")));
    // Read on a row where it was not made.
    naMemoria.regras.back().condicao = {};
    EXPECT_THROW(verifica(naMemoria), std::logic_error);
}

// A look-up with its own condition is made only where that holds: a rule
// under a condition that implies it finds as before; read on any other row
// it throws rather than report a row as not found.
TEST_F(FrameTeste, ALookUpMadeOnlyWhereItsConditionHolds)
{
    // A1 is found, so this row gives nothing. The key A2 is missing on two dates, but 20240101 is
    // not after the start of the year, and the null date of the last row is not either. One
    // finding remains, that of 20240201.
    linha(QStringLiteral("K, D"), QStringLiteral("'A1', 20240105"));
    linha(QStringLiteral("K, D"), QStringLiteral("'A2', 20240201"));
    linha(QStringLiteral("K, D"), QStringLiteral("'A2', 20240101"));
    linha(QStringLiteral("K, D"), QStringLiteral("'A3', NULL"));
    SecaoVerificacaoSim s = secao({se(seDepoisDoInicioDoAno(QStringLiteral("D")),
                                      {.teste = naoEncontrado("ALVO"), .erro = QStringLiteral("sem alvo {D}")})});
    s.ordenacao = QStringLiteral("D");
    // The SQL condition says the same as the rule's seDepoisDoInicioDoAno, with the start of the
    // year as a parameter, so the rule reads the look-up just where it was made.
    s.consultas[0].quando = QStringLiteral("M.D > :INICIOANO");
    verifica(s);
    QStringList erros;
    for (const QString &a : achados())
        erros << a.section(u'|', 4, 4);
    EXPECT_EQ(erros, QStringList{QStringLiteral("sem alvo 20240201")});
    // Without the condition the rule reads it on rows where it was not made.
    s.regras[0].condicao = {};
    EXPECT_THROW(verifica(s), std::logic_error);
}

// The checker reads the catalogue once for every section's table: a look-up
// per table started a transaction of its own each. A table made after that
// read is still read by its own columns.
TEST_F(FrameTeste, TheSectionsTablesColumnsComeFromOneReadOfTheCatalogue)
{
    linha(QStringLiteral("C, V, W, K"), QStringLiteral("'abc', 10, 20, 'A2'"));
    QStringList lidas;
    // Catalogue reads are kept whole and the sections' selects up to their first FROM, where the
    // column list ends; other statements are left aside. The order of the list then shows when the
    // checker went to the catalogue.
    const auto anterior = db().observeStatements([&lidas](const QString &sql) {
        if (sql.contains(QLatin1String("RDB$RELATION_FIELDS")))
            lidas << sql;
        else if (sql.startsWith(QLatin1String("SELECT ")) && sql.contains(QLatin1String(" M")))
            lidas << sql.section(QLatin1String(" FROM "), 0, 0);
    });
    VerificadorSim v(ctx, db());
    SecaoVerificacaoSim teste = secao({{.coluna = QStringLiteral("C"), .teste = tamanho(2), .erro = QStringLiteral("c")}});
    // An EXISTS in the select would bring a FROM of its own and more text before it; without
    // look-ups the recorded part is the column list alone.
    teste.consultas.clear();
    teste.identificacao = QStringLiteral("{K}");
    SecaoVerificacaoSim alvo = teste;
    alvo.tabelaSql = QStringLiteral("CHECA_ALVO");
    alvo.regras = {{.coluna = QStringLiteral("COMP"), .teste = tamanho(2), .erro = QStringLiteral("comp")}};
    v.executaSecao(teste);
    v.executaSecao(alvo);
    // The first section runs again after one on another table, so a checker that remembered just
    // the latest table would show a further catalogue read here.
    v.executaSecao(teste);
    // Made after the checker has read the catalogue, so its columns must come from a second read
    // limited to this table. The section below names it in lower case, which must find it all the
    // same.
    db().execSchema(QStringLiteral("CREATE TABLE CHECA_NOVA (K VARCHAR(10), Z VARCHAR(6), Y INTEGER)"));
    sql(QStringLiteral("INSERT INTO CHECA_NOVA (K, Z, Y) VALUES ('N1', 'zzzz', 1)"));
    SecaoVerificacaoSim nova = teste;
    nova.tabelaSql = QStringLiteral("checa_nova");
    nova.regras = {{.coluna = QStringLiteral("Z"), .teste = tamanho(3), .erro = QStringLiteral("z")}};
    v.executaSecao(nova);
    db().observeStatements(anterior);
    // One catalogue read, three selects, one read for the new table and its select make six.
    // ASSERT stops the test on another number, since the checks below index the list.
    ASSERT_EQ(lidas.size(), 6) << qPrintable(lidas.join(u'\n'));
    EXPECT_TRUE(lidas[0].startsWith(QLatin1String("SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), ")));
    EXPECT_FALSE(lidas[0].contains(QLatin1String("WHERE RF.RDB$RELATION_NAME"))) << qPrintable(lidas[0]);
    EXPECT_EQ(lidas[1], QStringLiteral("SELECT M.C, M.K"));
    EXPECT_EQ(lidas[2], QStringLiteral("SELECT M.COMP, M.K"));
    EXPECT_EQ(lidas[3], QStringLiteral("SELECT M.C, M.K"));
    EXPECT_TRUE(lidas[4].contains(QLatin1String("WHERE RF.RDB$RELATION_NAME = :T"))) << qPrintable(lidas[4]);
    EXPECT_EQ(lidas[5], QStringLiteral("SELECT M.Z, M.K"));
    QStringList erros;
    for (const QString &a : achados())
        erros << a.section(u'|', 4, 4);
    EXPECT_EQ(erros, (QStringList{"c", "comp", "c", "z"}));
}

// With the run's other connection, sections are read ahead of their turn; the
// month must come out as read in turn: the same findings in the same order
// with the same LINHA, the same items, Edit6 and steps, the same failure with
// the findings before it, and a step of code of its own seen by the sections
// after it.
TEST_F(FrameTeste, SectionsReadAheadWriteWhatTheirTurnWould)
{
    // By K the rows are A1, D1, D22 and D3. D22 is the one with the wrong length, and A1 the one
    // that CHECA_ALVO has.
    for (const char *k : {"D1", "A1", "D22", "D3"})
        linha(QStringLiteral("K, V"), QStringLiteral(":K, 5"), {{"K", QString::fromLatin1(k)}});
    SecaoVerificacaoSim ordinal =
        secao({{.coluna = QStringLiteral("K"), .teste = tamanho(2), .erro = QStringLiteral("tam")},
               {.teste = naoEncontrado("ALVO"), .erro = QStringLiteral("alvo")}});
    ordinal.ordenacao = QStringLiteral("K");
    ordinal.dado = QStringLiteral("Chave {K}");
    ordinal.itensPorLinha = 1;
    SecaoVerificacaoSim naRegra = secao({{.coluna = QStringLiteral("K"), .teste = comecaCom(QStringLiteral("A")),
                                          .erro = QStringLiteral("letra"), .sobeLinha = true}});
    // The rule marked sobeLinha moves the line number here, so the LINHA of a finding cannot be
    // taken from the position of its row.
    naRegra.linha = LinhaSecaoSim::NaRegra;
    naRegra.ordenacao = QStringLiteral("K DESC");
    SecaoVerificacaoSim anterior = secao({{.coluna = QStringLiteral("V"), .teste = semValor(),
                                           .erro = QStringLiteral("valor")}});
    // LINHA goes on from the section before, so it is not known until that section has had its
    // turn.
    anterior.linha = LinhaSecaoSim::Anterior;
    // A row the step of code adds: only the sections after it see it.
    SecaoVerificacaoSim depois = secao({{.coluna = QStringLiteral("V"), .teste = zero(), .erro = QStringLiteral("zero")}});
    // The filter set below matches no key, so the warning for the case of no rows is what this
    // section leaves.
    SecaoVerificacaoSim vazia = secao({{.coluna = QStringLiteral("C"), .teste = preenchido()}});
    vazia.filtro = QStringLiteral("M.K = 'nenhuma'");
    vazia.semLinhas = AchadoSim{OcorrenciaAviso, "999-Teste", "Teste", "", "Sem linhas", "", "", std::nullopt};
    // A1 and D1 pass, D22 gives f and then reads AUSENTE, which throws. The failing section thus
    // has a finding of its own before the failure, which must be kept when it was read ahead as
    // well.
    SecaoVerificacaoSim falha = secao({{.coluna = QStringLiteral("K"), .teste = tamanho(2), .erro = QStringLiteral("f")},
                                       se(seTexto(QStringLiteral("K"), QStringLiteral("D22")),
                                          regra(QStringLiteral("AUSENTE"), preenchido(), {}, QStringLiteral("z")))});
    falha.ordenacao = QStringLiteral("K");
    // Writes Z9 with V at 0. The sections with zero() that come later must see this row; read
    // before this step, they would lose a finding.
    const auto mais = [this](VerificadorSim &) {
        linha(QStringLiteral("K, V"), QStringLiteral("'Z9', 0"));
    };
    // caras: the sections that must not be read early (LINHA from the
    // previous one, after the step of code) and the last one marked dear to read.
    const auto ordem = [&](bool falhando, bool caras) {
        // Among the sections stand a step whose roda refuses and one without executa; neither may
        // upset the order of the findings or the progress that is compared below.
        std::vector<SecaoOrdemVerificacaoSim> o{
            {.nome = QStringLiteral("ordinal"), .executa = ::secao(ordinal)},
            {.nome = QStringLiteral("não roda"), .roda = [](const SimContexto &) { return false; },
             .executa = ::secao(ordinal)},
            {.nome = QStringLiteral("na regra"), .executa = ::secao(naRegra)},
            {.nome = QStringLiteral("indisponível")},
            {.nome = QStringLiteral("anterior"), .executa = ::secao(anterior)},
            {.nome = QStringLiteral("vazia"), .executa = ::secao(vazia)},
            {.nome = QStringLiteral("ordinal de novo"), .executa = ::secao(ordinal)},
            {.nome = QStringLiteral("código"), .executa = mais},
            {.nome = QStringLiteral("depois"), .executa = ::secao(depois)},
            {.nome = QStringLiteral("na regra de novo"), .executa = ::secao(naRegra)},
        };
        if (falhando)
            o.push_back({.nome = QStringLiteral("falha"), .executa = ::secao(falha)});
        o.push_back({.nome = QStringLiteral("fim"), .executa = ::secao(depois)});
        if (caras)
            for (SecaoOrdemVerificacaoSim &s : o)
                if (s.nome == QStringLiteral("anterior") || s.nome == QStringLiteral("depois") || s.nome == QStringLiteral("fim"))
                    s.custoLeitura = 9;
        return o;
    };
    // What can be noticed of a run from outside. The members are compared one by one further down,
    // so that a failure names the part that differs.
    struct Resultado {
        QStringList achados;
        int itens;
        QString edit5;
        QString ultimoDado;
        std::vector<int> barra1;
        bool falhou;
        bool operator==(const Resultado &) const = default;
    };
    // Brings the tables back to the same start, without the Z9 of the run before, so that runs can
    // be compared. Setting ContagensSim gives the run its other connection, and the reset makes
    // the next run read in turn. The exception is noted and not passed on, because the findings
    // kept before it belong to the result.
    const auto roda = [&](bool paralelo, bool falhando, bool caras = false) {
        esvaziaAchados();
        sql(QStringLiteral("DELETE FROM CHECA_TESTE WHERE K = 'Z9'"));
        edit6.clear();
        barra1.clear();
        if (paralelo)
            ctx.ContagensSim = std::make_shared<ContagemParalelaSim>(db().settings());
        bool falhou = false;
        try {
            VerificadorSim(ctx, db()).executa(ordem(falhando, caras));
        } catch (const std::invalid_argument &) {
            falhou = true;
        }
        ctx.ContagensSim.reset();
        return Resultado{achados(), ctx.ItensVerificadosSim, edit5, edit6.isEmpty() ? QString() : edit6.last(),
                         barra1, falhou};
    };
    for (const bool falhando : {false, true}) {
        SCOPED_TRACE(falhando ? "with a failing section" : "every section ends");
        const Resultado emTurno = roda(false, falhando);
        EXPECT_EQ(emTurno.falhou, falhando);
        const auto zero = [](const QString &a) { return a.section(u'|', 4, 4) == QStringLiteral("zero"); };
        // Z9 is the row with V at 0. The sections depois and fim both report it, which gives 2; a
        // failing section ends the run before fim and leaves 1.
        EXPECT_EQ(std::count_if(emTurno.achados.begin(), emTurno.achados.end(), zero), falhando ? 1 : 2)
            << qPrintable(emTurno.achados.join(u'\n'));
        EXPECT_TRUE(emTurno.achados.contains(QStringLiteral("Aviso|999-Teste|Teste||Sem linhas|||0")));
        // ordinal is the one section that shows its rows, and it runs before Z9 is written, so the
        // last text is that of D3, the highest key at that time.
        EXPECT_EQ(emTurno.ultimoDado, QStringLiteral("Chave D3"));
        // Repeated because the timing between the connections varies from run to run; the odd
        // rounds also set the reading costs.
        for (int vez = 0; vez < 4; ++vez) {
            const Resultado adiantado = roda(true, falhando, vez % 2 == 1);
            EXPECT_EQ(adiantado.achados, emTurno.achados);
            EXPECT_EQ(adiantado.itens, emTurno.itens);
            EXPECT_EQ(adiantado.edit5, emTurno.edit5);
            EXPECT_EQ(adiantado.ultimoDado, emTurno.ultimoDado);
            EXPECT_EQ(adiantado.barra1, emTurno.barra1);
            EXPECT_EQ(adiantado.falhou, emTurno.falhou);
        }
    }
    EXPECT_FALSE(db().inTransaction());
}

// A section read on another connection that found nothing begins no
// transaction on the run's connection; one that found something writes it in
// one transaction, as its turn would.
TEST_F(FrameTeste, ASectionReadAheadWithoutFindingsBeginsNoTransaction)
{
    for (const char *k : {"D1", "A1", "D22"})
        linha(QStringLiteral("K, V"), QStringLiteral(":K, 5"), {{"K", QString::fromLatin1(k)}});
    // V is 5 in the three rows, so this section finds nothing, while the next one finds D22.
    const SecaoVerificacaoSim semAchado =
        secao({{.coluna = QStringLiteral("V"), .teste = semValor(), .erro = QStringLiteral("valor")}});
    const SecaoVerificacaoSim comAchado =
        secao({{.coluna = QStringLiteral("K"), .teste = tamanho(2), .erro = QStringLiteral("tam")}});
    ctx.ContagensSim = std::make_shared<ContagemParalelaSim>(db().settings());
    // The findings are emptied before the counter is read, so the transaction of that delete stays
    // out of the difference.
    const auto transacoes = [&](std::vector<SecaoOrdemVerificacaoSim> ordem) {
        esvaziaAchados();
        const qint64 antes = db().transactionsBegun();
        VerificadorSim(ctx, db()).executa(ordem);
        return db().transactionsBegun() - antes;
    };
    // The run's own transactions with one section that finds nothing.
    const qint64 uma = transacoes({{.nome = QStringLiteral("a"), .executa = ::secao(semAchado)}});
    EXPECT_EQ(transacoes({{.nome = QStringLiteral("a"), .executa = ::secao(semAchado)},
                          {.nome = QStringLiteral("b"), .executa = ::secao(semAchado)},
                          {.nome = QStringLiteral("b2"), .executa = ::secao(semAchado)}}),
              uma);
    EXPECT_TRUE(achados().isEmpty());
    // The section without findings adds no transaction, and the finding of comAchado is written in
    // one.
    EXPECT_EQ(transacoes({{.nome = QStringLiteral("a"), .executa = ::secao(semAchado)},
                          {.nome = QStringLiteral("c"), .executa = ::secao(comAchado)}}),
              uma + 1);
    EXPECT_EQ(achados().size(), 1) << qPrintable(achados().join(u'\n'));
    ctx.ContagensSim.reset();
    EXPECT_FALSE(db().inTransaction());
}

namespace {

// Holds each reader that reaches it until `alvo` readers have (ten seconds at most).
class EncontroTeste {
public:
    explicit EncontroTeste(int alvo) : m_alvo(alvo) {}
    // Counts the caller in, wakes those already waiting and waits for the target; false means that
    // ten seconds passed first. The count does not go down, so a caller that comes after the
    // target passes at once. The predicate is checked under the lock, which covers arrivals before
    // the wait and spurious wake-ups.
    bool chega()
    {
        std::unique_lock trava(m_mutex);
        ++m_chegados;
        m_aviso.notify_all();
        return m_aviso.wait_for(trava, std::chrono::seconds(10), [this] { return m_chegados >= m_alvo; });
    }

private:
    const int m_alvo;
    int m_chegados = 0;
    std::mutex m_mutex;
    std::condition_variable m_aviso;
};

// Before a run: no section arrived yet, and for leitores > 0 a meeting of that
// many readers and the run's two other connections to read them.
template <std::size_t N>
void reuneLeitores(int leitores, std::unique_ptr<EncontroTeste> &encontro, std::array<std::atomic<bool>, N> &chegou,
                   SimContexto &ctx, const platform::ConnectionSettings &conexao)
{
    // The flags must be down before a run: a section joins the meeting on its first row alone and
    // knows that row by its flag.
    for (std::atomic<bool> &c : chegou)
        c = false;
    // Without a meeting the sections' conditions skip the wait. A run in turn needs that, since a
    // single reader would stand there until the ten seconds were over.
    encontro = leitores > 0 ? std::make_unique<EncontroTeste>(leitores) : nullptr;
    if (leitores > 0) {
        // Two connections besides the checker's own make room for three readers at once. The
        // caller has to reset both pointers after its run, or the next run in turn would still
        // find them.
        ctx.ContagensSim = std::make_shared<ContagemParalelaSim>(conexao);
        ctx.OrigensSim = std::make_shared<ContagemParalelaSim>(conexao);
    }
}

}

// With the run's two connections and the checker's own, three sections are
// read at once (each holds its first row until three readers have one); the
// findings still come in the order's order as in turn, and a section failing
// on another connection fails at its turn, the findings before it kept and
// none of the sections after it written.
TEST_F(FrameTeste, SectionsReadAtOnceOnSeveralConnectionsWriteInTheirOrder)
{
    for (const char *k : {"D1", "A1", "D22", "D3"})
        linha(QStringLiteral("K, V"), QStringLiteral(":K, 5"), {{"K", QString::fromLatin1(k)}});
    std::unique_ptr<EncontroTeste> encontro;
    std::array<std::atomic<bool>, 6> chegou{};
    std::atomic<int> separadas{0};
    // n is captured by value because the condition outlives this call; the meeting, the flags and
    // the counter are shared by reference with the readers' threads. exchange(true) sends the
    // first row of a section to the meeting and lets the later ones pass. separadas rises when a
    // meeting is not completed in time.
    const auto secaoN = [&](std::size_t n, bool falhando) {
        SecaoVerificacaoSim s = secao(
            {{.coluna = QStringLiteral("K"), .teste = sempre(),
              .condicao = CondicaoRegraSim({}, [&, n](const SimContexto &, const LinhaVerificacaoSim &) {
                  if (encontro && !chegou[n].exchange(true) && !encontro->chega())
                      ++separadas;
                  return true;
              }),
              .erro = QStringLiteral("s%1").arg(n)},
             se(seTexto(QStringLiteral("K"), falhando ? QStringLiteral("D22") : QStringLiteral("nenhuma")),
                regra(QStringLiteral("AUSENTE"), preenchido(), {}, QStringLiteral("z")))});
        s.ordenacao = QStringLiteral("K");
        return s;
    };
    const auto roda = [&](bool juntos, std::size_t falha) {
        esvaziaAchados();
        reuneLeitores(juntos ? 3 : 0, encontro, chegou, ctx, db().settings());
        std::vector<SecaoOrdemVerificacaoSim> ordem;
        // With falha at 99 no index matches and no section fails; at 2 the third one does.
        for (std::size_t n = 0; n < chegou.size(); ++n)
            ordem.push_back({.nome = QStringLiteral("s%1").arg(n), .executa = ::secao(secaoN(n, n == falha))});
        bool falhou = false;
        try {
            VerificadorSim(ctx, db()).executa(ordem);
        } catch (const std::invalid_argument &) {
            falhou = true;
        }
        ctx.ContagensSim.reset();
        ctx.OrigensSim.reset();
        return std::tuple(achados(), ctx.ItensVerificadosSim, edit5, falhou);
    };
    for (const std::size_t falha : {std::size_t(99), std::size_t(2)}) {
        SCOPED_TRACE(falha == 2 ? "the third section fails" : "every section ends");
        const auto emTurno = roda(false, falha);
        QStringList erros;
        for (const QString &a : std::get<0>(emTurno))
            erros << a.section(u'|', 4, 4);
        // Four rows give four findings per section. The failing section throws on D22, the third
        // row by K, after writing its finding for that row, hence three s2 and nothing from s3 on.
        EXPECT_EQ(erros.join(u' '), falha == 2 ? QStringLiteral("s0 s0 s0 s0 s1 s1 s1 s1 s2 s2 s2")
                                               : QStringLiteral("s0 s0 s0 s0 s1 s1 s1 s1 s2 s2 s2 s2 "
                                                                "s3 s3 s3 s3 s4 s4 s4 s4 s5 s5 s5 s5"));
        EXPECT_EQ(std::get<3>(emTurno), falha == 2);
        for (int vez = 0; vez < 3; ++vez) {
            separadas = 0;
            // The whole tuple is compared: findings, items, the shown count and whether the run
            // failed.
            EXPECT_EQ(roda(true, falha), emTurno);
            EXPECT_EQ(separadas, 0) << "sections not read at once";
        }
    }
    EXPECT_FALSE(db().inTransaction());
}

// A section dear to read is handed to a connection before the cheaper ones
// before it: the last of nine is read while the first is (each holds its first
// row until the other has one), though more sections lie between them than
// there are connections; the findings still come in the order's order.
TEST_F(FrameTeste, ADearSectionIsReadBeforeTheCheaperOnesBeforeIt)
{
    for (const char *k : {"D1", "A1", "D3"})
        linha(QStringLiteral("K, V"), QStringLiteral(":K, 5"), {{"K", QString::fromLatin1(k)}});
    constexpr std::size_t secoes = 9;
    std::unique_ptr<EncontroTeste> encontro;
    std::array<std::atomic<bool>, secoes> chegou{};
    std::atomic<int> separadas{0};
    const auto secaoN = [&](std::size_t n) {
        SecaoVerificacaoSim s = secao({{.coluna = QStringLiteral("K"), .teste = sempre(),
                                        .condicao = CondicaoRegraSim({}, [&, n](const SimContexto &,
                                                                               const LinhaVerificacaoSim &) {
                                            // Sections 0 and 8 are the two that meet; the seven
                                            // between them go on without waiting. If one of the
                                            // pair is not being read before the other's ten
                                            // seconds run out, separadas shows it.
                                            if (encontro && (n == 0 || n == secoes - 1) && !chegou[n].exchange(true)
                                                && !encontro->chega())
                                                ++separadas;
                                            return true;
                                        }),
                                        .erro = QStringLiteral("s%1").arg(n)}});
        s.ordenacao = QStringLiteral("K");
        return s;
    };
    const auto roda = [&](bool juntos) {
        esvaziaAchados();
        reuneLeitores(juntos ? 2 : 0, encontro, chegou, ctx, db().settings());
        std::vector<SecaoOrdemVerificacaoSim> ordem;
        // The cost on the last section is what marks it dear; the others stay at 0 and keep their
        // place.
        for (std::size_t n = 0; n < secoes; ++n)
            ordem.push_back({.nome = QStringLiteral("s%1").arg(n), .executa = ::secao(secaoN(n)),
                             .custoLeitura = n == secoes - 1 ? 5 : 0});
        VerificadorSim(ctx, db()).executa(ordem);
        ctx.ContagensSim.reset();
        ctx.OrigensSim.reset();
        return std::tuple(achados(), ctx.ItensVerificadosSim, edit5);
    };
    // The run in turn has no meeting and serves as the reference: nine sections with three rows
    // each, in the order of the list.
    const auto emTurno = roda(false);
    QStringList erros;
    for (const QString &a : std::get<0>(emTurno))
        erros << a.section(u'|', 4, 4);
    EXPECT_EQ(erros.join(u' '), QStringLiteral("s0 s0 s0 s1 s1 s1 s2 s2 s2 s3 s3 s3 s4 s4 s4 s5 s5 s5 s6 s6 s6 "
                                               "s7 s7 s7 s8 s8 s8"));
    for (int vez = 0; vez < 3; ++vez) {
        separadas = 0;
        EXPECT_EQ(roda(true), emTurno);
        EXPECT_EQ(separadas, 0) << "the dear section not read with the first";
    }
    EXPECT_FALSE(db().inTransaction());
}

// A run stopped by a section failing while others are read elsewhere returns
// only once those are read to their end: nothing reads for it afterwards.
TEST_F(FrameTeste, ARunThatThrowsLeavesNoSectionBeingRead)
{
    // The conditions below use these locals from the readers' threads, so a run that returned
    // while a section was still being read would leave that reader with destroyed objects.
    std::mutex mutex;
    std::condition_variable aviso;
    bool falhou = false;
    std::atomic<int> lidas{0};
    // The first rule announces the failure and reports nothing; the second then reads AUSENTE and
    // throws. The announcement has to come first, since no rule of the section runs after the
    // throw.
    SecaoVerificacaoSim falha{
        .tabela = QStringLiteral("999-Teste"),
        .tabelaSql = QStringLiteral("CHECA_TESTE"),
        .regras = {{.teste = sempre(), .condicao = CondicaoRegraSim({}, [&](const SimContexto &,
                                                                         const LinhaVerificacaoSim &) {
                        {
                            // The flag changes under the mutex, so a reader between its look at
                            // the flag and its wait cannot miss the notice.
                            const std::lock_guard trava(mutex);
                            falhou = true;
                        }
                        aviso.notify_all();
                        return false;
                    })},
                   regra(QStringLiteral("AUSENTE"), preenchido(), {}, QStringLiteral("z"))}};
    linha(QStringLiteral("K"), QStringLiteral("'A1'"));
    // Twenty thousand rows each, the first held until the failure.
    const SecaoVerificacaoSim longa{
        .tabela = QStringLiteral("999-Teste"),
        .tabelaSql = QStringLiteral(
            "(SELECT FIRST 20000 A.RDB$TYPE FROM RDB$TYPES A CROSS JOIN RDB$TYPES B CROSS JOIN RDB$TYPES C)"),
        .regras = {{.teste = sempre(),
                    .condicao = CondicaoRegraSim({}, [&](const SimContexto &, const LinhaVerificacaoSim &) {
                        // The first row waits for the failure, ten seconds at most. From then on
                        // the predicate is true at once and the remaining rows run through.
                        std::unique_lock trava(mutex);
                        aviso.wait_for(trava, std::chrono::seconds(10), [&] { return falhou; });
                        ++lidas;
                        return false;
                    })}}};
    ctx.ContagensSim = std::make_shared<ContagemParalelaSim>(db().settings());
    ctx.OrigensSim = std::make_shared<ContagemParalelaSim>(db().settings());
    const std::vector<SecaoOrdemVerificacaoSim> ordem{{.nome = QStringLiteral("falha"), .executa = ::secao(falha)},
                                                      {.nome = QStringLiteral("longa"), .executa = ::secao(longa)},
                                                      {.nome = QStringLiteral("outra"), .executa = ::secao(longa)}};
    EXPECT_THROW(VerificadorSim(ctx, db()).executa(ordem), std::invalid_argument);
    // Taken right after the throw and compared again once the connections are given up. An
    // unchanged count shows that no reading went on, and 40000 is the two long sections at 20000
    // rows, read to their end.
    const int aoParar = lidas;
    ctx.ContagensSim.reset();
    ctx.OrigensSim.reset();
    EXPECT_EQ(lidas, aoParar);
    EXPECT_EQ(aoParar, 40000);
    // The failing section reports nothing before it throws, and the two after it must not be
    // written although they were read.
    EXPECT_TRUE(achados().isEmpty());
    EXPECT_FALSE(db().inTransaction());
}

// A row finds a column by its name's characters however the name was made:
// names built anew each time (whose memory the next one may reuse) give their
// own column, row after row, as do the look-ups' names.
TEST_F(FrameTeste, ARowFindsEachColumnByItsNameHoweverTheNameWasMade)
{
    linha(QStringLiteral("K, C, D"), QStringLiteral("'A1', 'x', 3"));
    linha(QStringLiteral("K, C, D"), QStringLiteral("'B2', NULL, 4"));
    // ACHOU_T has the name under which a look-up's answer stands in the select: achou() is asked
    // for T and has to find it with the prefix.
    auto q = db().query(QStringLiteral("SELECT K, C, D, CASE WHEN K = 'A1' THEN 1 ELSE 0 END AS ACHOU_T "
                                       "FROM CHECA_TESTE ORDER BY K"));
    q.exec();
    // Maps the names to their positions in the select above, so the two must be changed together.
    const ColunasVerificacaoSim colunas{{QStringLiteral("K"), 0}, {QStringLiteral("C"), 1}, {QStringLiteral("D"), 2},
                                        {QStringLiteral("ACHOU_T"), 3}};
    LinhaVerificacaoSim l(q, colunas);
    const QString fixa = QStringLiteral("K");
    for (const auto &[k, c, d, achou] : {std::tuple("A1", "x", 3, true), std::tuple("B2", "", 4, false)}) {
        ASSERT_TRUE(q.next());
        // Comes after next(), so that the row object answers for the row just read and not for the
        // one before.
        l.proxima();
        // The temporary names are freed after their statement, so a later one may lie at the same
        // address with another text. The change between K and C would expose a search that goes by
        // address; fixa keeps its place all the while.
        for (int vez = 0; vez < 200; ++vez) {
            EXPECT_EQ(l.texto(fixa), QLatin1String(k));
            EXPECT_EQ(l.texto(QString::fromLatin1(vez % 2 ? "K" : "C")), QLatin1String(vez % 2 ? k : c));
            EXPECT_EQ(l.inteiro(QString::fromLatin1("d").toUpper()), d);
            EXPECT_EQ(l.texto(QString::fromLatin1("c")), QLatin1String(c));
            EXPECT_EQ(l.achou(QString::fromLatin1("T")), achou);
        }
    }
    // A name outside the map throws, so a misspelt column does not pass for an empty value.
    EXPECT_THROW(l.texto(QString::fromLatin1("Z")), std::invalid_argument);
}


namespace {

// The checker's sections read while the run's last writers run: a section on
// the staging-like table and its look-ups, one going on from its LINHA, and
// one on a table of its own; each row checked is counted.
class PreviaTeste : public FrameTeste {
protected:
    // CHECA_OUTRA belongs to one section and CHECA_NENHUMA to none, and the view shows the rows of
    // CHECA_TESTE under another name. With these the tests tell which changes send a section back
    // to its turn.
    PreviaTeste()
    {
        db().execSchema(QStringLiteral("CREATE TABLE CHECA_OUTRA (K VARCHAR(10))"));
        db().execSchema(QStringLiteral("CREATE TABLE CHECA_NENHUMA (K VARCHAR(10))"));
        db().execSchema(QStringLiteral("CREATE VIEW CHECA_VISTA AS SELECT K FROM CHECA_TESTE"));
        base();
    }
    // The month as the writers left it.
    void base()
    {
        // Empties the tables before filling them, so a call also undoes what a test case changed
        // in these three.
        sql(QStringLiteral("DELETE FROM CHECA_TESTE"));
        sql(QStringLiteral("DELETE FROM CHECA_OUTRA"));
        sql(QStringLiteral("DELETE FROM CHECA_ALVO"));
        sql(QStringLiteral("INSERT INTO CHECA_ALVO (K, N, COMP) VALUES ('A1', 7, '022024')"));
        for (const char *k : {"D1", "A1", "D22", "D3"})
            linha(QStringLiteral("K, V"), QStringLiteral(":K, 5"), {{"K", QString::fromLatin1(k)}});
        sql(QStringLiteral("INSERT INTO CHECA_OUTRA (K) VALUES ('X')"));
    }
    // A rule that counts the rows checked and finds nothing.
    RegraVerificacaoSim contada(std::atomic<int> &lidas) const
    {
        // The condition counts the row and then refuses it, so the rule leaves nothing among the
        // findings. The counter is how a test sees whether a section was read again or taken from
        // memory.
        return {.teste = sempre(), .condicao = CondicaoRegraSim({}, [&lidas](const SimContexto &, const LinhaVerificacaoSim &) {
                    ++lidas;
                    return false;
                })};
    }
    // ordinal reads CHECA_TESTE and, through its look-ups, CHECA_ALVO; outra has a table of its
    // own. anterior takes its LINHA from the section before it and so is not read early, which is
    // why the tests expect two of these three to be started.
    std::vector<SecaoOrdemVerificacaoSim> ordem()
    {
        SecaoVerificacaoSim ordinal =
            secao({{.coluna = QStringLiteral("K"), .teste = tamanho(2), .erro = QStringLiteral("tam")},
                   {.teste = naoEncontrado("ALVO"), .erro = QStringLiteral("alvo")}, contada(lidasOrdinal)});
        ordinal.ordenacao = QStringLiteral("K");
        ordinal.dado = QStringLiteral("Chave {K}");
        ordinal.itensPorLinha = 1;
        SecaoVerificacaoSim anterior =
            secao({{.coluna = QStringLiteral("V"), .teste = zero(), .erro = QStringLiteral("zero")}});
        anterior.linha = LinhaSecaoSim::Anterior;
        SecaoVerificacaoSim outra{.tabela = QStringLiteral("999-Outra"),
                                  .identificacao = QStringLiteral("{K}"),
                                  .tabelaSql = QStringLiteral("CHECA_OUTRA"),
                                  .regras = {{.coluna = QStringLiteral("K"), .teste = tamanho(2),
                                              .erro = QStringLiteral("outra")},
                                             contada(lidasOutra)}};
        return {{.nome = QStringLiteral("ordinal"), .executa = ::secao(ordinal)},
                {.nome = QStringLiteral("anterior"), .executa = ::secao(anterior)},
                {.nome = QStringLiteral("outra"), .executa = ::secao(outra), .custoLeitura = 3}};
    }
    struct Resultado {
        QStringList achados;
        int itens;
        QString edit5;
        QString ultimoDado;
        std::vector<int> barra1;
        bool operator==(const Resultado &) const = default;
    };
    // The checker over the order, with the sections read early when given.
    Resultado checa(const std::vector<SecaoOrdemVerificacaoSim> &o,
                    const std::shared_ptr<LeiturasPreviasVerificacaoSim> &previas = nullptr)
    {
        esvaziaAchados();
        edit6.clear();
        barra1.clear();
        // Set for this run alone. Called without previas the pointer is null, and the sections are
        // read in turn.
        ctx.LeiturasPreviasSim = previas;
        VerificadorSim(ctx, db()).executa(o);
        ctx.LeiturasPreviasSim.reset();
        return {achados(), ctx.ItensVerificadosSim, edit5, edit6.isEmpty() ? QString() : edit6.last(), barra1};
    }
    std::shared_ptr<LeiturasPreviasVerificacaoSim> previas(const std::vector<SecaoOrdemVerificacaoSim> &o)
    {
        return std::make_shared<LeiturasPreviasVerificacaoSim>(o, db().settings(), 2);
    }

    std::atomic<int> lidasOrdinal{0};
    std::atomic<int> lidasOutra{0};
};

}

// Sections read before the checker are written at their turn as read there
// (findings, LINHA, items, Edit6, steps) without being read again, unless a
// table the section names had a row changed since: that section is read
// again at its turn, the others still come from memory.
TEST_F(PreviaTeste, ASectionReadBeforeItsTurnIsWrittenAsItsTurnWouldUnlessItsTablesChanged)
{
    // usadas is how many of the two sections read early still hold after the change, and
    // ordinalDeNovo whether ordinal must be read again. A change in CHECA_ALVO counts for ordinal
    // too, although it just looks keys up there.
    const struct {
        const char *nome;
        const char *mudanca;
        int usadas;
        bool ordinalDeNovo;
    } casos[] = {
        {"nothing changed", "", 2, false},
        {"a row added to the section's table", "INSERT INTO CHECA_TESTE (K, V) VALUES ('Z9', 0)", 1, true},
        {"a row of the section's table updated", "UPDATE CHECA_TESTE SET K = 'A1' WHERE K = 'D22'", 1, true},
        {"a row of the section's table deleted", "DELETE FROM CHECA_TESTE WHERE K = 'A1'", 1, true},
        {"its look-up's table changed", "UPDATE CHECA_ALVO SET K = 'D1'", 1, true},
        {"the other section's table changed", "INSERT INTO CHECA_OUTRA (K) VALUES ('YY')", 1, false},
        {"a table no section names changed", "INSERT INTO CHECA_NENHUMA (K) VALUES ('A')", 2, false},
    };
    const auto o = ordem();
    QStringList nomes;
    for (const SecaoOrdemVerificacaoSim &s : o)
        nomes << s.nome;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        base();
        const auto lidas = previas(o);
        lidas->inicia(nomes, ctx, db());
        lidas->aguarda();
        const int lidasAntes = lidasOrdinal;
        // The four rows of CHECA_TESTE and the single one of CHECA_OUTRA have been read by now, so
        // the change made below surely comes after the reading.
        EXPECT_EQ(lidasAntes, 4);
        EXPECT_EQ(lidasOutra, 1);
        if (*caso.mudanca)
            sql(QString::fromLatin1(caso.mudanca));
        const Resultado cedo = checa(o, lidas);
        EXPECT_EQ(lidas->contagem().iniciadas, 2);   // not the one going on from LINHA
        EXPECT_EQ(lidas->contagem().usadas, caso.usadas);
        // Has to be checked before the run in turn below, which reads ordinal in any case and
        // raises the counter.
        EXPECT_EQ(lidasOrdinal > lidasAntes, caso.ordinalDeNovo);
        const Resultado emTurno = checa(o);
        EXPECT_EQ(cedo, emTurno) << qPrintable(cedo.achados.join(u'\n') + QStringLiteral("\n--\n") + emTurno.achados.join(u'\n'));
        EXPECT_FALSE(emTurno.achados.isEmpty());
        // The counters belong to the fixture and would go on from case to case, while the checks
        // above expect exactly 4 and 1.
        lidasOrdinal = 0;
        lidasOutra = 0;
    }
    EXPECT_FALSE(db().inTransaction());
}

// In the run's order: the sections are read from the step that names them,
// and a writer after it that changes a table one of them reads sends that one
// back to its turn.
TEST_F(PreviaTeste, AWriterAfterTheStepThatChangesASectionsTableSendsItBackToItsTurn)
{
    const auto o = ordem();
    RegistroEscritoresSim escritores;
    // W1 writes before the reading step, so its row is part of what is read early and must not
    // count as a later change.
    escritores.registra(QStringLiteral("W1"), [this](SimContexto &, platform::Database &) {
        sql(QStringLiteral("INSERT INTO CHECA_TESTE (K, V) VALUES ('W1', 1)"));
    });
    escritores.registra(QStringLiteral("W2"), [this](SimContexto &c, platform::Database &d) {
        // Once the sections are read, as a long writer would.
        c.LeiturasPreviasSim->aguarda();
        // The row is committed before the checker runs, so it counts as a change made after the
        // reading. Its V of 0 and a key that CHECA_ALVO lacks make a missed change visible in the
        // findings.
        platform::Transaction t(d);
        d.exec(QStringLiteral("INSERT INTO CHECA_TESTE (K, V) VALUES ('W2', 0)"));
        t.commit();
    });
    const std::vector<PassoOrdemSim> passos{
        {.botao = QStringLiteral("W1")},
        {.tipo = PassoOrdemSim::Tipo::LeituraVerificacao, .secoes = {QStringLiteral("ordinal"), QStringLiteral("outra")}},
        {.botao = QStringLiteral("W2")},
    };
    const auto lidas = previas(o);
    // The reading step and W2 reach these readings through ctx, so the pointer must be in place
    // before the order runs.
    ctx.LeiturasPreviasSim = lidas;
    ExecutaOrdemSim(ctx, db(), passos, escritores);
    const Resultado cedo = checa(o, lidas);
    EXPECT_EQ(lidas->contagem().iniciadas, 2);
    // outra still holds and comes from memory; ordinal is dropped because W2 wrote to CHECA_TESTE
    // after it was read.
    EXPECT_EQ(lidas->contagem().usadas, 1);
    EXPECT_EQ(lidas->contagem().descartadas, 1);
    const Resultado emTurno = checa(o);
    EXPECT_EQ(cedo, emTurno);
    // W2 has the right length but is missing from CHECA_ALVO and has V at 0, which gives one
    // finding from ordinal and one from anterior.
    EXPECT_EQ(emTurno.achados.filter(QStringLiteral("|W2-|")).size(), 2) << qPrintable(emTurno.achados.join(u'\n'));
}

// A read that failed, and a section over a view, are read at their turn; a
// section read early over a context with another competence too.
TEST_F(PreviaTeste, WhatCannotBeToldTheSameIsReadAtItsTurn)
{
    // While this is false the condition of the first section throws, so its early reading fails.
    // It is atomic because that condition runs on another thread.
    std::atomic<bool> checando{false};
    SecaoVerificacaoSim falhaCedo = secao({{.coluna = QStringLiteral("K"), .teste = tamanho(2),
                                            .condicao = CondicaoRegraSim({}, [&checando](const SimContexto &,
                                                                                         const LinhaVerificacaoSim &) {
                                                if (!checando)
                                                    throw std::runtime_error("só na vez");
                                                return true;
                                            }),
                                            .erro = QStringLiteral("cedo")}});
    // The section names the view and not the table whose rows it shows, so the name alone cannot
    // tell whether those rows have changed.
    SecaoVerificacaoSim vista{.tabela = QStringLiteral("999-Vista"),
                              .tabelaSql = QStringLiteral("CHECA_VISTA"),
                              .regras = {{.coluna = QStringLiteral("K"), .teste = tamanho(2),
                                          .erro = QStringLiteral("vista")}}};
    std::vector<SecaoOrdemVerificacaoSim> o = ordem();
    o.push_back({.nome = QStringLiteral("falha cedo"), .executa = ::secao(falhaCedo)});
    o.push_back({.nome = QStringLiteral("vista"), .executa = ::secao(vista)});
    QStringList nomes;
    for (const SecaoOrdemVerificacaoSim &s : o)
        nomes << s.nome;
    for (const bool outraCompetencia : {false, true}) {
        SCOPED_TRACE(outraCompetencia ? "another competence at the turn" : "the same competence");
        checando = false;
        const auto lidas = previas(o);
        lidas->inicia(nomes, ctx, db());
        lidas->aguarda();
        // Raised before the checker runs, so that the same section succeeds at its turn instead of
        // failing there as well.
        checando = true;
        if (outraCompetencia)
            ctx.Competencia = QStringLiteral("042024");
        const Resultado cedo = checa(o, lidas);
        // Of the five sections anterior is not started. With the same competence ordinal and outra
        // are used, while the failed section and the view are dropped. With another competence the
        // four are dropped, since they were read for a different month.
        EXPECT_EQ(lidas->contagem().iniciadas, 4);
        EXPECT_EQ(lidas->contagem().usadas, outraCompetencia ? 0 : 2);
        EXPECT_EQ(lidas->contagem().descartadas, outraCompetencia ? 4 : 2);
        EXPECT_EQ(cedo, checa(o));
        // D22 is the one key whose length is not 2, so the section gives a single finding; a
        // second one would mean that something of the failed early reading was written as well.
        EXPECT_EQ(cedo.achados.filter(QStringLiteral("|cedo|")).size(), 1);
        EXPECT_EQ(cedo.achados.filter(QStringLiteral("|vista|")).size(), 1);
        // ctx outlives the round, and the sections were set up for the fixture's month.
        ctx.Competencia = QStringLiteral("032024");
    }
}

// Inside a transaction already open nothing is read early: the other
// connections would not see its rows.
TEST_F(PreviaTeste, NothingIsReadEarlyInsideAnOpenTransaction)
{
    const auto o = ordem();
    const auto lidas = previas(o);
    {
        platform::Transaction t(db());
        db().exec(QStringLiteral("INSERT INTO CHECA_TESTE (K, V) VALUES ('Z9', 0)"));
        // Asked for while the row above is not yet committed. The refusal leaves nothing in
        // memory, and the commit that follows does not start the readings after all.
        lidas->inicia({QStringLiteral("ordinal"), QStringLiteral("outra")}, ctx, db());
        t.commit();
    }
    lidas->aguarda();
    EXPECT_EQ(lidas->contagem().iniciadas, 0);
    EXPECT_EQ(lidasOrdinal, 0);
    // With nothing read early both runs read the sections at their turn, when Z9 is committed and
    // seen by either.
    EXPECT_EQ(checa(o, lidas), checa(o));
}

// A row a transaction still open has written is counted already, and may yet
// be committed: its table counts as changed until that transaction ends.
TEST_F(PreviaTeste, ATableARowOfATransactionStillOpenWasWrittenToCountsAsChanged)
{
    const QString teste = QStringLiteral("CHECA_TESTE");
    // A second connection is needed to hold a transaction open while the run's own connection
    // reads the marks, which it cannot do with a transaction of its own open, as the last check
    // shows.
    platform::Database outra(QStringLiteral("previaOutra"));
    outra.configure(db().settings());
    std::optional<MarcasTabelasSim> antes;
    {
        platform::Transaction t(outra);
        outra.exec(QStringLiteral("INSERT INTO CHECA_TESTE (K) VALUES ('Z9')"));
        // Read between the insert and its commit: the count already includes the new row, and
        // emCurso is what tells that it is not settled.
        antes = LeMarcasTabelasSim(db());
        ASSERT_TRUE(antes);
        EXPECT_TRUE(antes->emCurso.contains(teste));
        EXPECT_FALSE(antes->emCurso.contains(QStringLiteral("CHECA_OUTRA")));
        t.commit();
    }
    const std::optional<MarcasTabelasSim> depois = LeMarcasTabelasSim(db());
    ASSERT_TRUE(depois);
    // The commit leaves the count as it was, so a comparison of counts alone would call the table
    // unchanged. TabelasMudadasSim therefore has to go by emCurso of the first reading as well.
    EXPECT_EQ(depois->contagens.at(teste), antes->contagens.at(teste));
    EXPECT_FALSE(depois->emCurso.contains(teste));
    EXPECT_TRUE(TabelasMudadasSim(*antes, *depois).contains(teste));
    EXPECT_FALSE(TabelasMudadasSim(*antes, *depois).contains(QStringLiteral("CHECA_OUTRA")));
    // Once the transaction has ended, two readings with nothing written between them must show no
    // change, or a section would be sent back to its turn for good.
    EXPECT_FALSE(TabelasMudadasSim(*depois, *LeMarcasTabelasSim(db())).contains(teste));
    // With a transaction open on the connection that asks, the result is empty, so a caller has to
    // check it before use, as the ASSERT_TRUE lines above do.
    platform::Transaction aberta(db());
    EXPECT_FALSE(LeMarcasTabelasSim(db()));
}

// Grouping starts at four digits and uses a period: 999 stays as it is, 1000 becomes 1.000, and a
// seventh digit brings a second group.
TEST(ItensVerificados, ShownWithThousandsGrouping)
{
    EXPECT_EQ(ItensVerificadosTexto(0), QStringLiteral("0"));
    EXPECT_EQ(ItensVerificadosTexto(999), QStringLiteral("999"));
    EXPECT_EQ(ItensVerificadosTexto(1000), QStringLiteral("1.000"));
    EXPECT_EQ(ItensVerificadosTexto(1234567), QStringLiteral("1.234.567"));
}
