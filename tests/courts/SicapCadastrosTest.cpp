/*
 * Checks the XML export of registry and budget data from source rows to finished file. Each
 * fixture fills the source tables in its constructor; the code under test copies them into staging
 * tables and writes the XML from what is staged, and the tests compare the bytes with stored
 * expectations and validate them against the schemas. The first fixture goes through the whole
 * send, with its unit check and closing message, while the second calls the writers directly and
 * so has to set period, unit and generation date in the shared ctx first. Repeat runs matter
 * because staged rows outlive a run: budget rows keep their first values, whereas the row of laws
 * is updated.
 */
#include "SicapFixtureTest.h"

#include <QFile>

using namespace courts;
using testing_support::ScriptedPrompt;

namespace {

// --- The budget send ----------------------------------------------------------

// Managing unit 7 has the two units of organ 01, unit 8 the chamber's. Each
// structure code comes twice through 7's appropriations; function 10,
// programme 0003 and action 1001 are in no appropriation of 7.
class SicapOrcamentoTeste : public SicapTeste {
protected:
    // The rows give unit 7 something to include and something to leave out: organ 02, function 01
    // and programme 0002 are reached only through unit 8. The period and the managing unit are put
    // into ctx last, and a send needs both.
    SicapOrcamentoTeste()
    {
        sql("INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGCNPJ) VALUES ('01', 'Prefeitura & <Cia>', '11222333000181')");
        sql("INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGCNPJ) VALUES ('02', 'Câmara', '22333444000155')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOUNIDADEADM)"
            " VALUES ('01', '01', '0101', 'Gabinete', '01')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOUNIDADEADM)"
            " VALUES ('01', '02', '0102', 'Secretaria de Finanças', '02')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDTIPOUNIDADEADM)"
            " VALUES ('02', '01', '0201', 'Câmara Municipal', '03')");
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '01', '01')");
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '01', '02')");
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (8, '02', '01')");
        sql("INSERT INTO FUNCOES (FUNCODIGO, FUNNOME) VALUES ('04', 'Administração')");
        sql("INSERT INTO FUNCOES (FUNCODIGO, FUNNOME) VALUES ('01', 'Legislativa')");
        sql("INSERT INTO FUNCOES (FUNCODIGO, FUNNOME) VALUES ('10', 'Saúde')");
        // The description has 250 + 9 + 41 = 300 characters. The staged text ends at 255, so the
        // "F" is the last character kept and the "G" the first one lost; the varied letters in the
        // middle make a cut that is off by one visible.
        sql("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME, PRODESCRICAO) VALUES ('0001', 'Gestão', :D)",
            {{"D", QString(250, u'a') + QStringLiteral("bcdeFGHIJ") + QString(41, u'z')}});
        // A NULL description, so the case of a programme without a text is present in the data
        // beside the overlong one.
        sql("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME, PRODESCRICAO) VALUES ('0002', 'Legislativo', NULL)");
        sql("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME, PRODESCRICAO) VALUES ('0003', 'Sem uso', 'x')");
        sql("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME) VALUES ('2001', 'Manutenção do Gabinete')");
        sql("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME) VALUES ('2002', 'Manutenção da Câmara')");
        sql("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJNOME) VALUES ('1001', 'Obra sem dotação')");
        dotacao(1, "01", "01", "04", "0001", "2001");
        dotacao(2, "01", "02", "04", "0001", "2001");
        dotacao(3, "02", "01", "01", "0002", "2002");
        dotacao(4, "02", "01", "10", "0003", "1001");
        sql("INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONOBJETIVO) VALUES ('1001', 'Recursos Ordinários', 'Livre')");
        sql("INSERT INTO FONTERECURSO (FONCOD, FONNOME, FONOBJETIVO) VALUES ('1002', 'Sem uso', NULL)");
        // In these rows the level equals the number of digits in the code, from 1 for "3" to 8 for
        // "33903001". The names go through fromUtf8 because "Combustíveis" is not plain ASCII;
        // Latin-1 would garble it.
        for (const auto &[codigo, nome, nivel] : {std::tuple{"3", "Despesas Correntes", 1},
                                                  std::tuple{"339030", "Material de Consumo", 6},
                                                  std::tuple{"3390300", "Material", 7},
                                                  std::tuple{"33903001", "Combustíveis", 8}})
            sql("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATNIVEL) VALUES (:C, :N, :L)",
                {{"C", QString::fromLatin1(codigo)}, {"N", QString::fromUtf8(nome)}, {"L", nivel}});
        sql("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATNIVEL) VALUES ('1000000000', 'Receitas Correntes', 1)");
        sql("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATNIVEL) VALUES ('1112020000', 'IPTU', 7)");
        // A NULL level, next to rows with levels 1 and 7, brings in an account whose level is
        // unknown.
        sql("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATNIVEL) VALUES ('1113050000', 'ISS', NULL)");
        DefinePeriodoSicap(ctx, 0, ctx.Exercicio);
        ctx.CodigoUnidadeGestora = 7;
    }
    // Adds an appropriation that ties a budget unit to a function, a programme and an action.
    // Element and value are fixed, since the tests using this helper depend only on those links.
    void dotacao(int reduzido, const char *orgao, const char *unidade, const char *funcao, const char *programa,
                 const char *acao)
    {
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODPROGRAMA, DOTNUMIDENT,"
            " DOTELEMENTO, DOTVALOR) VALUES (:R, :O, :U, :F, :P, :A, '33903000', 100)",
            {{"R", reduzido}, {"O", QString::fromLatin1(orgao)}, {"U", QString::fromLatin1(unidade)},
             {"F", QString::fromLatin1(funcao)}, {"P", QString::fromLatin1(programa)}, {"A", QString::fromLatin1(acao)}});
    }
    // Runs the complete send and expects exactly one message, the one naming the output folder.
    // The prompt object has to exist before the send starts so that it can collect the text; any
    // further warning makes the lists differ.
    void envia()
    {
        ScriptedPrompt prompt;
        ExecutaEnvioSicap(banco.db(), ctx, true);
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos gerados na pasta ") + ctx.PastaSaida});
    }
    // Each name serves as the base of both the .xml and the .xsd file. The order is also the order
    // in which the send reports its progress.
    static QStringList raizes()
    {
        return {"Orgao", "UnidadeOrcamentaria", "Funcao", "Programa", "ProjetoAtividade", "RecursoVinculado",
                "RubricaDespesa", "ContaReceitaOrcamentaria"};
    }
};

TEST_F(SicapOrcamentoTeste, OsOitoArquivosDaUnidadeGestora)
{
    QStringList progresso;
    // The callback stores text and position in one string, "Funcao|1/57" for instance, so one list
    // comparison covers both. It must be set before the send, and it refers to a local list, so it
    // may be called only while this test is running.
    ctx.mostraProgresso = [&](const QString &t, const QString &p) { progresso << t + u'|' + p; };
    envia();
    for (const QString &raiz : raizes()) {
        EXPECT_EQ(arquivo(raiz + ".xml"), esperado(raiz + ".xml")) << raiz.toStdString();
        // validaXsd returns the error text, and an empty string means the file is valid. The byte
        // comparison alone would not notice an expected file that breaks the schema.
        EXPECT_EQ(validaXsd(raiz + ".xml", raiz + ".xsd"), QString()) << raiz.toStdString();
    }
    // The first label is "Órgãos Municipais" and not the file's base name, so this list cannot be
    // built from raizes().
    EXPECT_EQ(progresso, (QStringList{"Órgãos Municipais|1/57", "UnidadeOrcamentaria|1/57", "Funcao|1/57",
                                      "Programa|1/57", "ProjetoAtividade|1/57", "RecursoVinculado|1/57",
                                      "RubricaDespesa|1/57", "ContaReceitaOrcamentaria|1/57"}));
    EXPECT_EQ(banco.db().scalar("SELECT OBJETIVO FROM SCP_PROGRAMA WHERE IDPROGRAMA = '0001'").toString(),
              QString(250, u'a') + QStringLiteral("bcdeF"));
}

TEST_F(SicapOrcamentoTeste, SegundoEnvioNadaEstagiaEReescreveOsArquivos)
{
    envia();
    // The sources change after the first send, and the files are deleted below. The second send
    // must therefore create the files again, and it matches the old expectations only if it writes
    // the rows already staged and ignores the new names.
    sql("UPDATE ORGAO SET ORGNOME = 'Outro'");
    sql("UPDATE FONTERECURSO SET FONNOME = 'Outra'");
    for (const QString &raiz : raizes())
        QFile::remove(QDir(pasta.path()).filePath(raiz + ".xml"));
    envia();
    for (const QString &raiz : raizes())
        EXPECT_EQ(arquivo(raiz + ".xml"), esperado(raiz + ".xml")) << raiz.toStdString();
}

// A typed managing unit that is not digits only, or names no unit, is refused
// before the send: one warning, nothing staged, the folder as it was.
TEST_F(SicapOrcamentoTeste, UnidadeQueNaoSoDigitosOuNaoCadastradaRecusaOEnvio)
{
    // A successful send first, so that "unchanged" is checked against filled tables and existing
    // files; with empty ones, a refusal that wiped them would go unnoticed.
    envia();
    // Takes a snapshot of the eight staging tables and the output folder as one list of strings.
    // Sorting by the first four columns keeps the row order stable, so two snapshots are equal
    // exactly when nothing relevant has changed.
    const auto tudo = [&] {
        QStringList t;
        for (const char *tabela : {"SCP_ORGAO", "SCP_UNIDADE", "SCP_FUNCAO", "SCP_PROGRAMA", "SCP_PA",
                                   "SCP_RECURSOVINCULADO", "SCP_RUBRICADESPESA", "SCP_RUBRICARECEITA"})
            t << testing_support::linhasTextoConsulta(banco.db(), QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3, 4")
                                                                       .arg(QLatin1String(tabela)));
        // Hidden files and directories are listed too, so a leftover temporary entry would also
        // show. Base64 keeps the raw bytes of a file comparable as text.
        for (const QString &f : QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot))
            t << f + u':' + QString::fromLatin1(arquivo(f).toBase64());
        return t;
    };
    const QStringList antes = tudo();
    struct Caso {
        const char *caso;
        QString codigo;
        QString aviso;
    };
    const QString invalido = QStringLiteral("Código da Unidade Gestora inválido: \"%1\" (só dígitos)");
    const Caso casos[] = {
        {"vazio", QString(), QStringLiteral("Informe o código da Unidade Gestora")},
        {"zero", QStringLiteral("0"), QStringLiteral("Unidade Gestora 0 não cadastrada")},
        {"sem unidade", QStringLiteral("99"), QStringLiteral("Unidade Gestora 99 não cadastrada")},
        {"negativo", QStringLiteral("-7"), invalido.arg(QStringLiteral("-7"))},
        {"aspa", QStringLiteral("7'"), invalido.arg(QStringLiteral("7'"))},
        {"brancos", QStringLiteral("  7  "), invalido.arg(QStringLiteral("  7  "))},
        {"controles", QStringLiteral("1\x01\x1b[31m"), invalido.arg(QStringLiteral("1??[31m"))},
        {"dígito arábico", QString(QChar(0x0667)), invalido.arg(QString(QChar(0x0667)))},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        ctx.CodigoDigitado = c.codigo;
        // A new prompt for each case, so that texts() holds the warning of this case alone.
        ScriptedPrompt prompt;
        ExecutaEnvioSicap(banco.db(), ctx, true);
        EXPECT_EQ(prompt.texts(), QStringList{c.aviso});
        // The refused code must not replace the unit accepted earlier, as later writers take the
        // unit from this field.
        EXPECT_EQ(ctx.CodigoUnidadeGestora, 7);
        EXPECT_EQ(tudo(), antes);
    }
}

// --- Creditors, laws, budget, fiscal targets, send information -----------------

class SicapAberturaTeste : public SicapTeste {
protected:
    // Bimester 2 runs from 01/03 to 30/04/2014. The people differ in type and registration date:
    // one inside the bimester, one without a date, one before it, and a fourth with no type at
    // all. Only the first two are expected in the creditor output.
    SicapAberturaTeste()
    {
        pessoa(1, "Ana", 2, QDate(2014, 3, 5));
        pessoa(2, "Loja & Cia", 1, QDate());
        pessoa(3, "Outra", 3, QDate(2014, 1, 2));
        sql("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (4, 'Sem tipo', '44444444444')");
        // Law 1 supplies the number of the budget law and, while no law of type 8 exists, that of
        // the guidelines law too. Law 2, of type 7, supplies the plan's number.
        lei(1, "1", "100/2013", QDate(2013, 12, 20), "0.255");
        lei(2, "7", "050/2013", QDate(2013, 6, 10), "0");

        // Budget unit 01/01 is linked to managing units 9 and 7, with 9 inserted first. A lookup
        // that took the first link found, without regard to the chosen unit, could therefore pick
        // the wrong one.
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (9, '01', '01')");
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (7, '01', '01')");
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (8, '02', '01')");
        sql("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATNIVEL) VALUES ('1112020000', 'IPTU', 7)");
        sql("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATNIVEL) VALUES ('1113050000', 'ISS', 6)");
        receita(1, "1112020000", "01", "1000.50");
        receita(2, "1112020000", "02", "200");
        receita(3, "1113050000", "03", "50.25");   // unit 03/01 belongs to no managing unit
        // The forecasts by fund source add up to the revenue rows: 600 + 400.5 = 1000.50 for the
        // first account of organ 01, and 50.25 for the second account.
        previsao(1, "1112020000", "1001", "600");
        previsao(2, "1112020000", "1002", "400.5");
        previsao(3, "1113050000", "1001", "50.25");
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO,"
            " DOTCODPROGRAMA, DOTNUMIDENT, DOTELEMENTO, DOTVALOR) VALUES (10, '01', '01', '04', '122', '0001', '2001',"
            " '33903000', 1500)");
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO,"
            " DOTCODPROGRAMA, DOTNUMIDENT, DOTELEMENTO, DOTVALOR) VALUES (11, '02', '01', '01', '031', '0002', '2002',"
            " '31901100', 99.99)");
        // The keys count up from 1 while the sources arrive as 1003, 1001, 1002. Ordering by key
        // thus puts 1003 first and ordering by code 1001, so the two cannot be confused.
        int cod = 1;
        for (const char *fonte : {"1003", "1001", "1002"})
            sql("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (:C, 10, :F)",
                {{"C", cod++}, {"F", QString::fromLatin1(fonte)}});
        sql("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE) VALUES (9, 11, '1001')");

        DefinePeriodoSicap(ctx, 2, ctx.Exercicio);
        ctx.CodigoUnidadeGestora = 7;
        ctx.CodigoDigitado = QStringLiteral("7");
        // A fixed generation date instead of today's keeps the expected send information the same
        // on every day the tests run.
        ctx.DataGeracao = QDate(2014, 5, 9);
    }
    // Derives both documents from the code, whatever the type: for code 2 the CPF is 00000000002
    // and the CNPJ 11111111111112, padded with ones. Having both filled and different shows which
    // one a writer picked. An invalid date is bound as a typed NULL.
    void pessoa(int cod, const char *nome, int tipo, QDate cadastro)
    {
        sql("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, PESCPF, PESCNPJ, PESCADASTRO, PESCGF, PESINSCMUNICIPAL,"
            " PESENDERECO, PESCIDADE, PESUF, PESCEP, PESTELEFONE, PESFAX, PESRG) VALUES (:C, :N, :T, :CPF, :CNPJ, :D,"
            " 'CGF', 'IM', 'Rua A', '2304400', 'CE', '60000000', '8533330000', NULL, :RG)",
            {{"C", cod}, {"N", QString::fromUtf8(nome)}, {"T", tipo},
             {"CPF", QStringLiteral("%1").arg(cod, 11, 10, QLatin1Char('0'))},
             {"CNPJ", QStringLiteral("%1").arg(cod, 14, 10, QLatin1Char('1'))},
             {"D", cadastro.isValid() ? QVariant(cadastro) : QVariant(QMetaType::fromType<QDate>())},
             {"RG", QStringLiteral("RG%1").arg(cod)}});
    }
    // The percentage is a fraction, so "0.255" means 25.5%. It is parsed from text straight into
    // Currency, which avoids a detour through binary floating point.
    void lei(int cod, const char *tipo, const char *numero, QDate data, const char *percentual)
    {
        sql("INSERT INTO LEIMUNICIPAL (LEICOD, LEITIPO, LEINUMERO, LEIDATA, LEIPERCENTUAL) VALUES (:C, :T, :N, :D, :P)",
            {{"C", cod}, {"T", QString::fromLatin1(tipo)}, {"N", QString::fromLatin1(numero)}, {"D", data},
             {"P", QVariant::fromValue(Currency::fromString(QString::fromLatin1(percentual)))}});
    }
    void receita(int cod, const char *natureza, const char *orgao, const char *previsao)
    {
        sql("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCPREVISAO)"
            " VALUES (:C, :N, :O, '01', :V)",
            {{"C", cod}, {"N", QString::fromLatin1(natureza)}, {"O", QString::fromLatin1(orgao)},
             {"V", QVariant::fromValue(Currency::fromString(QString::fromLatin1(previsao)))}});
    }
    void previsao(int cod, const char *natureza, const char *fonte, const char *valor)
    {
        sql("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR)"
            " VALUES (:C, :N, :F, :V)",
            {{"C", cod}, {"N", QString::fromLatin1(natureza)}, {"F", QString::fromLatin1(fonte)},
             {"V", QVariant::fromValue(Currency::fromString(QString::fromLatin1(valor)))}});
    }
    // Finds the writer by the type's botao and calls it directly. No unit check takes place on
    // this path: the writer works with whatever unit and period ctx holds, even a unit that is not
    // registered.
    void escreve(const TipoSicap &tipo) { EscritoresDoSicap().at(tipo.botao)(banco.db(), ctx); }
    void abre()
    {
        for (const TipoSicap *t : {&TipoCredorSicap(), &TipoLeiOrcamentariaSicap(), &TipoLoaReceitaSicap(),
                                   &TipoLoaDespesaSicap(), &TipoMetaFiscalSicap(), &TipoInfoRemessaSicap()})
            escreve(*t);
    }
    // Reads one value as text. A NULL column comes back as a null QString, which compares equal to
    // an empty one, so NULL and "" cannot be told apart here.
    QString lido(const QString &sql) { return banco.db().scalar(sql).toString(); }
};

TEST_F(SicapAberturaTeste, OsSeisArquivosQueAbremOBimestre)
{
    QStringList itens;
    ctx.mostraItem = [&](const QString &item) { itens << item; };
    abre();
    for (const char *raiz : {"Credor", "LeiOrcamentaria", "LoaReceita", "LoaDespesa", "MetaFiscalAnexoI", "InfoRemessa"}) {
        const QString nome = QString::fromLatin1(raiz);
        EXPECT_EQ(arquivo(nome + ".xml"), esperado(nome + ".xml")) << raiz;
        EXPECT_EQ(validaXsd(nome + ".xml", nome + ".xsd"), QString()) << raiz;
    }
    // The creditor's document as it is staged, then its name as it is written.
    EXPECT_EQ(itens, (QStringList{"00000000001", "11111111111112", "Ana", "Loja & Cia"}));
}

TEST_F(SicapAberturaTeste, PercentualDeCreditoComQuatroCaracteres)
{
    // The fraction times 100, with a decimal comma, is cut to four characters and not rounded:
    // 0.1235 gives "12,35" and then "12,3". For 1.005 the cut "100,5" would end in a comma, which
    // is dropped to leave "100". 0.0005 gives "0,05", which just fits.
    const std::pair<const char *, const char *> casos[] = {
        {"0.255", "25,5"}, {"0.1", "10"}, {"1", "100"}, {"0.1235", "12,3"}, {"1.005", "100"}, {"0", "0"},
        {"0.0005", "0,05"},
    };
    qint64 unidade = 20;
    for (const auto &[fracao, texto] : casos) {
        sql("UPDATE LEIMUNICIPAL SET LEIPERCENTUAL = :P WHERE LEICOD = 1",
            {{"P", QVariant::fromValue(Currency::fromString(QString::fromLatin1(fracao)))}});
        // Each case gets a unit of its own, 21 to 27, so the query below can only find the row
        // written for this fraction and not one left by an earlier case.
        ctx.CodigoUnidadeGestora = ++unidade;
        escreve(TipoLeiOrcamentariaSicap());
        EXPECT_EQ(lido(QStringLiteral("SELECT PERCENTUALCREDITOADICIONA FROM SCP_LEIORCAMENTARIA"
                                      " WHERE IDUNIDADEGESTORA = '%1'")
                           .arg(unidade)),
                  QString::fromLatin1(texto))
            << fracao;
    }
}

TEST_F(SicapAberturaTeste, AsLeisDoPlanoEDasDiretrizesAtualizamALinhaDaUnidade)
{
    escreve(TipoLeiOrcamentariaSicap());
    const QString linha = QStringLiteral("SELECT %1 FROM SCP_LEIORCAMENTARIA WHERE IDUNIDADEGESTORA = '7'");
    EXPECT_EQ(lido(linha.arg("NUMEROLEIPPA")), QStringLiteral("050/2013"));
    EXPECT_EQ(banco.db().scalar(linha.arg("DATAPUBLICACAOLEIPPA")).toDate(), QDate(2013, 6, 10));
    EXPECT_EQ(lido(linha.arg("NUMEROLDO")), QStringLiteral("100/2013"));
    // There is no law of type 9 yet, so the field for the change to the plan stays empty.
    EXPECT_EQ(lido(linha.arg("NUMEROLEIALTERACAOPPA")), QString());

    // Two laws changing the plan: the last by its code wins; a guidelines law fills the LDO.
    lei(4, "9", "010/2014", QDate(2014, 2, 1), "0");
    // This law goes in after law 4 although its code is lower. If insertion order decided,
    // 009/2014 would win; order by code gives 010/2014.
    lei(3, "9", "009/2014", QDate(2014, 1, 15), "0");
    lei(5, "8", "070/2013", QDate(2013, 7, 15), "0");
    // Only the bimester number changes. The count of 1 below shows that a new bimester does not
    // add a second row for the unit but updates the existing one.
    ctx.NumeroBimestre = QStringLiteral("3");
    escreve(TipoLeiOrcamentariaSicap());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SCP_LEIORCAMENTARIA"), 1);
    EXPECT_EQ(lido(linha.arg("NUMEROLEIALTERACAOPPA")), QStringLiteral("010/2014"));
    EXPECT_EQ(banco.db().scalar(linha.arg("DATAPUBLICACAOLEIALTERACAOPPA")).toDate(), QDate(2014, 2, 1));
    EXPECT_EQ(lido(linha.arg("NUMEROLDO")), QStringLiteral("070/2013"));
    EXPECT_EQ(banco.db().scalar(linha.arg("DATALDO")).toDate(), QDate(2013, 7, 15));
    // The type 8 law takes over the guidelines fields alone; the budget law and the plan keep the
    // numbers they had.
    EXPECT_EQ(lido(linha.arg("NUMEROLOA")), QStringLiteral("100/2013"));
    EXPECT_EQ(lido(linha.arg("NUMEROLEIPPA")), QStringLiteral("050/2013"));
}

TEST_F(SicapAberturaTeste, SegundaExecucaoMantemAMetaFiscalEAsLinhasDoOrcamento)
{
    abre();
    // Both edits touch unit 7's sums. The files must still show the first run's figures, because
    // rows that are already staged are not recalculated.
    sql("UPDATE ORCAMENTORECEITA SET ORCPREVISAO = 1 WHERE ORCCOD = 1");
    sql("UPDATE DOTACOES SET DOTVALOR = 2 WHERE DOTREDUZIDO = 10");
    abre();
    for (const char *raiz : {"LoaReceita", "LoaDespesa", "MetaFiscalAnexoI"})
        EXPECT_EQ(arquivo(QString::fromLatin1(raiz) + ".xml"), esperado(QString::fromLatin1(raiz) + ".xml")) << raiz;
    EXPECT_EQ(conta("SELECT COUNT(*) FROM METAFISICA"), 1);

    // Another unit typed: its row carries its own sums (organ 02's revenue of 200).
    ctx.CodigoDigitado = QStringLiteral("8");
    {
        ScriptedPrompt prompt;
        // The check moves the typed code into ctx.CodigoUnidadeGestora, which the writer reads.
        // ASSERT stops the test here, since going on would write the targets of unit 7 again.
        ASSERT_TRUE(VerificaUnidadeSicap(banco.db(), ctx));
    }
    escreve(TipoMetaFiscalSicap());
    EXPECT_EQ(lido("SELECT METARECEITAANUAL FROM METAFISICA WHERE IDUNIDADEGESTORA = '8'"), QStringLiteral("200"));
}

// The unit as typed with leading zeros, a stale one stored: the check takes the
// typed one and both files that named the typed text name that unit.
TEST_F(SicapAberturaTeste, AMetaFiscalEAInformacaoDaRemessaLevamAUnidadeDosOutrosArquivos)
{
    ctx.CodigoDigitado = QStringLiteral("008");
    ctx.CodigoUnidadeGestora = 7;
    {
        ScriptedPrompt prompt;
        ASSERT_TRUE(VerificaUnidadeSicap(banco.db(), ctx));
        EXPECT_TRUE(prompt.texts().isEmpty());
    }
    // "008" becomes the number 8. The stale 7 would otherwise end up in the law file, and the
    // typed text in the other two.
    EXPECT_EQ(ctx.CodigoUnidadeGestora, 8);
    escreve(TipoMetaFiscalSicap());
    escreve(TipoInfoRemessaSicap());
    escreve(TipoLeiOrcamentariaSicap());
    for (const char *f : {"MetaFiscalAnexoI.xml", "InfoRemessa.xml", "LeiOrcamentaria.xml"}) {
        EXPECT_TRUE(arquivo(QString::fromLatin1(f)).contains("<IDUNIDADEGESTORA>8</IDUNIDADEGESTORA>")) << f;
        // Searches the whole file and not just the unit's element, so the typed form may not turn
        // up in any other field either.
        EXPECT_FALSE(arquivo(QString::fromLatin1(f)).contains("008")) << f;
    }
}

TEST_F(SicapAberturaTeste, InformacaoDaRemessaDoSegundoBimestreDe2016)
{
    ctx.Exercicio = QStringLiteral("2016");
    // The exercise has to be set before this call, which takes it as an argument. Bimester 2
    // covers months 3 and 4, hence 01/03/2016 to 30/04/2016 in the file.
    DefinePeriodoSicap(ctx, 2, ctx.Exercicio);
    // The typed code is still "7" from the constructor; the 12 in the output shows that the writer
    // uses this field. No budget unit is linked to 12, and the file is written all the same.
    ctx.CodigoUnidadeGestora = 12;
    ctx.DataGeracao = QDate(2016, 5, 3);
    QStringList progresso;
    ctx.mostraProgresso = [&](const QString &t, const QString &p) { progresso << t + u'|' + p; };
    escreve(TipoInfoRemessaSicap());
    EXPECT_EQ(arquivo("InfoRemessa.xml"),
              QByteArrayLiteral("<InfoRemessa><IDUNIDADEGESTORA>12</IDUNIDADEGESTORA><BIMESTRE>2</BIMESTRE>"
                                "<EXERCICIO>2016</EXERCICIO><dataInicio>01/03/2016</dataInicio>"
                                "<dataFim>30/04/2016</dataFim><dataGeracao>03/05/2016</dataGeracao></InfoRemessa>"));
    EXPECT_EQ(validaXsd("InfoRemessa.xml", "InfoRemessa.xsd"), QString());
    // Called directly, this writer reports no progress.
    EXPECT_TRUE(progresso.isEmpty());
}

}
