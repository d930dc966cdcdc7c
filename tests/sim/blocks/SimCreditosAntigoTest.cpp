// The credit records (.CRD) of both SIM windows on one month's credits: the
// per-governo forms and the older window's forms of each era, files compared
// with the hand-written ones of tests/fixtures/sim/creditos.
#include "sim/blocks/SimCreditos.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "EscritorSimFixtureTest.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// One row describes one run of the month. The pairs in fonteA and fonteB are "group,detail code",
// so "3,30" is group 3 with detail code 30; sql() splits fonteA at the comma.
struct PerfilCredito {
    const char *pasta;   // under tests/fixtures/sim/creditos
    int ano;
    bool porGoverno;
    const char *fonteA;  // group, detail code sent for the source 1700000000
    const char *fonteB;  // and for 1500000000
};

// googletest prints a parameter through this operator in its failure messages; without it the
// struct would show as raw bytes.
std::ostream &operator<<(std::ostream &os, const PerfilCredito &p) { return os << p.pasta; }

// The three filled fonteA pairs come from different columns of the same FONTERECURSO row: 2023
// splits FONCODORIGINAL (1777000000 gives 1 and 777000000), 2018 takes FONVINCULACAO and
// FONESPECIFICACAO (3 and 30), and 2019 splits FONCOD itself (1700000000 gives 1 and 700000000).
const PerfilCredito PerfisCredito[] = {
    {"governo2023", 2023, true, "1,777000000", "2,990000000"},
    {"antiga2014", 2014, false, "", ""},
    {"antiga2018", 2018, false, "3,30", "2,990000000"},
    {"antiga2019", 2019, false, "1,700000000", "1,500000000"},
};

// Builds one month of credits that can be replayed in any profile's year. Call perfil() first and
// mes() after it: the statements of mes() get their year and source codes from what perfil()
// stored.
class CreditosMes : public EscritorSimTeste {
protected:
    // Replaces the base fixture's 05/2023 of governo 1 in the context. The older window runs with
    // GovernoAtual 0, and the month stays May in each profile, so 2014 gives the competence
    // "052014".
    void perfil(const PerfilCredito &p)
    {
        m_perfil = p;
        m_ano = QString::number(p.ano);
        ctx.PorGoverno = p.porGoverno;
        ctx.GovernoAtual = p.porGoverno ? 1 : 0;
        ctx.Competencia = QStringLiteral("05") + m_ano;
        ctx.Exercicio = p.ano;
    }

    // A statement with the year of the profile in place of YYYY and the
    // profile's sent codes of the source A in place of GA and SA.
    void sql(const char *comando)
    {
        // Reading the parts with value() keeps a pair that has no comma harmless: value(1) then
        // returns an empty string, where indexing would run past the end of the list.
        const QStringList a = QString::fromLatin1(m_perfil.fonteA).split(u',');
        // The quotes belong to the markers 'GA' and 'SA', so the same letters inside a longer word
        // stay as they are, while YYYY is replaced wherever it stands: '05YYYY' becomes '052019'
        // and 'YYYY00' becomes '201900'. The temporary byte array lives until exec returns, which
        // keeps the pointer valid.
        exec(QString::fromUtf8(comando)
                 .replace(QStringLiteral("YYYY"), m_ano)
                 .replace(QStringLiteral("'GA'"), u'\'' + a.value(0) + u'\'')
                 .replace(QStringLiteral("'SA'"), u'\'' + a.value(1) + u'\'')
                 .toUtf8()
                 .constData());
    }

    // Openings of two governos whose decrees share the number "9", one of a
    // decree left out of the SIM, annulments of three dates (one without an
    // opening, which the schema's reference refuses), and the month's moves
    // between sources.
    void mes()
    {
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ('02', '01', 'Gabinete')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL) "
            "VALUES ('03', '01', 'Fundo de Saude', 2)");
        // Own code, original code and the vinculação/especificação pair all differ in this row, so
        // a writer that reads the wrong column for its era produces a different file.
        sql("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL, FONVINCULACAO, FONESPECIFICACAO) "
            "VALUES ('1700000000', '1777000000', '3', '30')");
        // Here the original code and the vinculação/especificação pair both give 2 and 990000000;
        // only the split of FONCOD, 1 and 500000000, stands apart.
        sql("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL, FONVINCULACAO, FONESPECIFICACAO) "
            "VALUES ('1500000000', '2990000000', '2', '990000000')");
        sql("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES ('33903900', 'OUTROS SERVIÇOS')");
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) VALUES "
            "(100, '02', '01', '04', '122', '0001', '2', '001', '0000', '33903900')");
        // Appropriation 200 shares the unit, function and programme of 100 but has another project
        // and element. The tests rely on the element to refuse the annulments of 200 while those
        // of 100 pass.
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) VALUES "
            "(200, '02', '01', '04', '122', '0001', '1', '002', '0000', '44905200')");
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) VALUES "
            "(300, '03', '01', '10', '301', '0002', '2', '003', '0000', '31901100')");
        sql("INSERT INTO LEIMUNICIPAL (LEICOD, LEINUMERO) VALUES (1, '123')");
        // The columns are code, governo, decree number, date and CRASIM. Decree 3 carries the
        // CRASIM mark, decree 4 will only receive an annulment and so has no opening, and decree 5
        // falls in June, outside the month under test.
        for (const char *decreto : {"(1, 1, '9', 'YYYY-05-10', NULL)", "(2, 2, '9', 'YYYY-05-20', NULL)",
                                    "(3, 1, '11', 'YYYY-05-25', 2)", "(4, 1, '12', 'YYYY-05-28', NULL)",
                                    "(5, 1, '13', 'YYYY-06-02', NULL)"})
            sql((QByteArray("INSERT INTO CREDITOADICIONAL (CRACOD, CRAGOVERNO, CRANUMERODECRETO, CRADATADECRETO, "
                            "CRASIM) VALUES ")
                 + decreto)
                    .constData());
        // Runs after the loop so that one statement links the five decrees to law 1.
        sql("UPDATE CREDITOADICIONAL SET CRALEI = 1");
        // Each opening detail fills a different amount column: 100 by annulment here, 50.25 by
        // surplus in detail 2 and 30 by excess in detail 3. This lets the register's subtotals by
        // kind be traced back to a single row.
        sql("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTERECURSO, "
            "CADFONTE, CADANULACAO) VALUES (1, 1, 'S', 100, '1700000000', '1', 100)");
        sql("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTERECURSO, "
            "CADFONTE, CADSUPERAVIT) VALUES (2, 2, 'E', 200, '1500000000', '2', 50.25)");
        sql("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTERECURSO, "
            "CADFONTE, CADEXCESSO) VALUES (3, 3, 'X', 100, '1700000000', '3', 30)");
        // Belongs to the June decree. Its 9 must appear in no file and no total of May.
        sql("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, CADFONTERECURSO, "
            "CADFONTE, CADANULACAO) VALUES (8, 5, 'S', 100, '1700000000', '1', 9)");
        // The columns are detail, credit, appropriation, source, amount and day sequence. Details
        // 4 and 5 agree in everything but the amount and merge into one line of 60 + 40 = 100;
        // with the 25 of detail 6 the file has two lines adding up to 125. The 5 of detail 7 never
        // counts, since its decree has no opening.
        for (const char *anulacao : {"(4, 1, 200, '1500000000', 60, 1)", "(5, 1, 200, '1500000000', 40, 1)",
                                     "(6, 2, 100, '1700000000', 25, 2)", "(7, 4, 100, '1700000000', 5, 1)"})
            sql((QByteArray("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADDOTACAO, "
                            "CADFONTERECURSO, CADVALOR, CADSEQDIA) VALUES ")
                 + anulacao)
                    .constData());
        // Only the annulments were inserted without a type, so the null test picks out just those.
        // A later test removes the month's annulments by this same 'A'.
        sql("UPDATE CREDITOADICIONALDETALHE SET CADTIPO = 'A' WHERE CADTIPO IS NULL");
        // The columns are code, appropriation, date, amount, credited source and debited source.
        // Appropriation 300 moves both ways between the two sources, 7 and then 3, so each source
        // appears once on either side.
        for (const char *movimento : {"(1, 100, 'YYYY-05-11', 20, '1700000000', '1500000000')",
                                      "(2, 200, 'YYYY-05-12', 10, '1500000000', '1700000000')",
                                      "(3, 300, 'YYYY-05-13', 7, '1700000000', '1500000000')",
                                      "(4, 300, 'YYYY-05-14', 3, '1500000000', '1700000000')"})
            sql((QByteArray("INSERT INTO DOTACOESFONTETRANSFERENCIA (DFTCOD, DFTDOTACAO, DFTDATA, DFTVALOR, "
                            "DFTFONTECREDITO, DFTFONTEDEBITO) VALUES ")
                 + movimento)
                    .constData());
        // The month's budget element of 300 on the source A, and one of 100 on A
        // that came as a new source in April, as the element writer stages them.
        sql("INSERT INTO SIM_EP2004 (EP_TIPO_DOCUMENTO, EP_CODIGO_MUNICIPIO, EP_EXERCICIO, EP_CODIGO_ORGAO, "
            "EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, "
            "EP_NUMERO_SUBPA, EP_ELEMENTO, EP_GRUPO_FONTE, EP_ESPECIFICA_FONTE, EP_VALOR, EP_COMPETENCIA, TPENVIO) "
            "VALUES ('204', '027', 'YYYY00', '03', '01', '10', '301', '0002', '2', '003', '0000', '31901100', 'GA', "
            "'SA', 3, '05YYYY', 'M')");
        sql("INSERT INTO SIM_EP2004 (EP_TIPO_DOCUMENTO, EP_CODIGO_MUNICIPIO, EP_EXERCICIO, EP_CODIGO_ORGAO, "
            "EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, "
            "EP_NUMERO_SUBPA, EP_ELEMENTO, EP_GRUPO_FONTE, EP_ESPECIFICA_FONTE, EP_VALOR, EP_COMPETENCIA, TPENVIO) "
            "VALUES ('204', '027', 'YYYY00', '02', '01', '04', '122', '0001', '2', '001', '0000', '33903900', 'GA', "
            "'SA', 0, '04YYYY', 'F')");
        // The year's budget lines of the annulled appropriations, without sources.
        sql("INSERT INTO SIM_EP2004 (EP_EXERCICIO, EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, "
            "EP_CODIGO_SUBFUNCAO, EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, "
            "EP_VALOR, EP_COMPETENCIA) SELECT 'YYYY00', DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO, 1000, '00YYYY' FROM DOTACOES "
            "WHERE DOTREDUZIDO IN (100, 200)");
    }

    // Gives the name a writer uses in the month of May: "CA" in 2014 becomes CA201405.CRD.
    QString nome(const char *letras) const { return QString::fromLatin1(letras) + m_ano + QStringLiteral("05.CRD"); }
    // The folder is a parameter because a form can have expected files apart from its profile's,
    // as the FA2011 test does with "fa2011".
    QByteArray esperado(const char *pasta, const char *letras) const
    {
        const QString f = fixturePath(QStringLiteral("sim/creditos/%1/%2").arg(QString::fromLatin1(pasta), nome(letras)));
        // A function that returns a value cannot use ASSERT, so a missing fixture is reported by
        // its path here and the comparison in the caller goes on.
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
        return readAll(f);
    }
    // The findings as "TABELA|RELACAO|CAMPO|ERRO|OCORRENCIA1|OCORRENCIA2|LINHA", sorted.
    QStringList achadosSimComCampo()
    {
        // Needed beside achadosSim(), which expects CAMPO to be empty in each row. The COALESCE
        // calls matter because in SQL a null operand makes the whole concatenation null, which
        // would lose the finding's text.
        QStringList r = valoresSql("SELECT TABELA || '|' || RELACAO || '|' || COALESCE(CAMPO, '') || '|' || ERRO || '|' || "
                          "COALESCE(OCORRENCIA1, '') || '|' || COALESCE(OCORRENCIA2, '') || '|' || LINHA "
                          "FROM SIM_ERROS");
        // The query has no ORDER BY, so the list is sorted here and the expected list must be
        // sorted the same way.
        r.sort();
        return r;
    }
    // The register rows by code and order.
    QStringList registro()
    {
        // Subtotals by kind have neither code nor file name: they read "||B|..." or "||C|..." and
        // come before the coded rows. The last entry is therefore the row with the highest file
        // code.
        return valoresSql("SELECT COALESCE(CODARQ, '') || '|' || COALESCE(ARQUIVO, '') || '|' || BLOCO || '|' || ORDEM "
                          "|| '|' || COALESCE(LINHAS, '') || '|' || COALESCE(SOMATORIO, '') || '|' || "
                          "COALESCE(GOVERNO, '') FROM SIM_ARQUIVOS ORDER BY CODARQ, ORDEM");
    }

    // Holds no profile until perfil() runs; a test that writes its rows through exec() alone can
    // leave it so.
    PerfilCredito m_perfil{};
    QString m_ano;
};

// The parameter is added here rather than in CreditosMes, so that the same month also serves tests
// that run once with a profile of their own.
class CreditosPorPerfil : public CreditosMes, public testing::WithParamInterface<PerfilCredito> {};

} // namespace

// Runs the writers of the profile's era over the same month, then checks in turn the files, the
// register, the findings and the staged rows. The expected amounts all trace back to the rows of
// mes().
TEST_P(CreditosPorPerfil, EachKindsFileRegisterAndFindingsFollowTheProfile)
{
    const PerfilCredito p = GetParam();
    perfil(p);
    mes();
    // True for the 2014 profile alone; the per-governo window is never taken as the earlier era,
    // whatever its year.
    const bool anterior = !p.porGoverno && p.ano < 2015;
    if (anterior) {
        // The openings are written before the annulments because an annulment row refers to its
        // opening. In the other order the annulments would be refused for want of one.
        B701Click(ctx, t.db());
        B702Click(ctx, t.db());
    } else {
        CA2015Click(ctx, t.db());
        FA2015Click(ctx, t.db());
        MF2015Click(ctx, t.db());
    }

    for (const char *letras : {"CA", "FA", "MF"}) {
        SCOPED_TRACE(letras);
        // No movement writer ran for this era, so there is no MF file to compare.
        if (anterior && QByteArray(letras) == "MF")
            continue;
        // Stops the test at a missing file, before its content is read and compared.
        ASSERT_TRUE(existe(nome(letras)));
        EXPECT_EQ(arquivo(nome(letras).toLatin1().constData()), esperado(p.pasta, letras));
    }
    const QString ca = QStringLiteral("701|") + nome("CA") + u'|';
    const QString fa = QStringLiteral("702|") + nome("FA") + u'|';
    // Before 2015 the decree marked by CRASIM counts: 100 + 50.25 + 30 = 180.25 in three lines.
    // From 2015 it drops out, leaving 150.25 in two. Decree 2 is in the per-governo total too,
    // although its CRAGOVERNO is 2 and the context's governo is 1. The annulments stay at two
    // lines and 125 throughout.
    if (anterior)
        EXPECT_EQ(registro(), (QStringList{"||B|240Suplementar||100,00|", "||B|241Especial||30,00|",
                                           "||B|242Superavit||50,25|", "||B|243Por Excesso||30,00|",
                                           QString::fromUtf8("||B|245Por Anulação||100,00|"),
                                           ca + QString::fromUtf8("B|24 Crédito Total|3|180,25|"),
                                           fa + "B|25|2|125,00|"}));
    else if (p.porGoverno)
        EXPECT_EQ(registro(), (QStringList{"||C|11 Suplementar||100,00|1", "||C|13 Superavit||50,25|1",
                                           QString::fromUtf8("||C|16 Por Anulação||100,00|1"),
                                           QStringLiteral("603|") + nome("MF") + "|C|4|4||1",
                                           ca + "C|1  Total|2|150,25|1", fa + "C|2|2|125,00|1"}));
    else
        EXPECT_EQ(registro(), (QStringList{"||C|11 Suplementar||100,00|", "||C|13 Superavit||50,25|",
                                           QString::fromUtf8("||C|16 Por Anulação||100,00|"),
                                           ca + "C|1  Total|2|150,25|", fa + "C|2|2|125,00|",
                                           QStringLiteral("705|") + nome("MF") + "|C|4|3||"}));
    // achadosSim() also checks that CAMPO is empty, so this covers more than the texts compared
    // below. Exactly one finding is expected, that of detail 7.
    QStringList achados;
    for (const AchadoTeste &a : achadosSim())
        achados << a.erro;
    // The annulment of 28/05 has no opening: the per-governo writer passes it
    // over, the older window's insert is refused by the reference.
    EXPECT_EQ(achados, p.porGoverno ? QStringList{QString::fromUtf8("Abertura de crédito da anulação não localizada")}
                                    : QStringList{QString::fromUtf8("Registro detalhe não localizado na Tabela Mestre")});
    // The number of staged movements matches the line count registered above: four per governo,
    // three in the older window.
    if (!anterior) {
        EXPECT_EQ(valoresSql("SELECT TPENVIO FROM SIM_MF705 ORDER BY MF_SEQ_DIA_MOD"),
                  p.porGoverno ? (QStringList{"F", "M", "M", "M"}) : (QStringList{"F", "M", "M"}));
    }
    // The older window stages its openings too but leaves GOVERNO null, hence zero there and not
    // an empty table.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CA701 WHERE GOVERNO IS NOT NULL"), p.porGoverno ? 2 : 0);
}

// The folder becomes part of the test's name, and googletest accepts only letters, digits and
// underscores there. A new profile's folder must keep to that and be unique.
INSTANTIATE_TEST_SUITE_P(Perfis, CreditosPorPerfil, testing::ValuesIn(PerfisCredito),
                         [](const testing::TestParamInfo<PerfilCredito> &i) { return std::string(i.param.pasta); });

namespace {
// These are picked by position, so a row inserted or moved in PerfisCredito would silently switch
// the tests below to another year.
const PerfilCredito Antiga2014 = PerfisCredito[1];
const PerfilCredito Antiga2018 = PerfisCredito[2];
const PerfilCredito Antiga2019 = PerfisCredito[3];

class CreditosAntigos : public CreditosMes {};
} // namespace

// Covers two entity types in one month. A câmara's two openings get 6001 and 6002, while type 3
// writes the same bytes as the prefeitura's fixture, but in the alternative folder and without
// registering them.
TEST_F(CreditosAntigos, CaOfACamaraNumbersFrom6001AndAnEntityOfTypeThreeSavesAside)
{
    perfil(Antiga2019);
    mes();
    ctx.TipoEntidadeSim = 2;
    CA2015Click(ctx, t.db());
    EXPECT_EQ(valoresSql("SELECT CA_SEQ_DIA_ABERTURA FROM SIM_CA701 ORDER BY CA_SEQ_DIA_ABERTURA"),
              (QStringList{"6001", "6002"}));
    // Three subtotals by kind and the total; only the opening writer has run.
    EXPECT_EQ(registro().size(), 4);

    // Clears the first run's rows, so that its openings do not stand in the way of the second run
    // and the empty register checked at the end speaks for that run alone.
    exec("DELETE FROM SIM_CA701");
    exec("DELETE FROM SIM_ARQUIVOS");
    ctx.TipoEntidadeSim = 3;
    ctx.PastaAlternativaSim = t.folder() + QStringLiteral("/aparte");
    CA2015Click(ctx, t.db());
    EXPECT_EQ(readAll(ctx.PastaAlternativaSim + QStringLiteral("/CA201905.CRD")), esperado("antiga2019", "CA"));
    EXPECT_TRUE(ctx.GravouPastaAlternativa);
    EXPECT_TRUE(registro().isEmpty());
}

// Detail 1 loses its source and detail 2 points to one that FONTERECURSO lacks. Both lines must
// still reach the file and the table, with the gaps reported as findings.
TEST_F(CreditosAntigos, CaReportsAMissingSourceAndASourceMissingFromTheRegistryAndStillSendsThem)
{
    perfil(Antiga2018);
    mes();
    exec("UPDATE CREDITOADICIONALDETALHE SET CADFONTERECURSO = NULL WHERE CADCOD = 1");
    exec("UPDATE CREDITOADICIONALDETALHE SET CADFONTERECURSO = '9999' WHERE CADCOD = 2");
    CA2015Click(ctx, t.db());
    // Detail 1 gives three findings: no source, no group and no especificação. Detail 2 has a
    // source code, so only the last two apply. The 100 and 200 are the appropriations, and the
    // final number is the line in the file.
    QStringList esperados{QString::fromUtf8("701-Abertura|Abertura de Crádito|Fonte de recurso|Fonte de "
                                                      "Recurso Ausente||1|1"),
                                    QString::fromUtf8("701-Abertura|Fontes de Recusso |Grupo Fonte|Grupo de Fonte "
                                                      "Ausente||100|1"),
                                    QString::fromUtf8("701-Abertura|Fontes de Recusso |Especificaçao Fonte|Especificação "
                                                      "de Fonte Ausente||100|1"),
                                    QString::fromUtf8("701-Abertura|Fontes de Recusso |Grupo Fonte|Grupo de Fonte "
                                                      "Ausente||200|2"),
                                    QString::fromUtf8("701-Abertura|Fontes de Recusso |Especificaçao Fonte|Especificação "
                                                      "de Fonte Ausente||200|2")};
    esperados.sort();
    EXPECT_EQ(achadosSimComCampo(), esperados);
    // One empty group and code pair for each of the two lines. QByteArray counts overlapping
    // matches, so a third empty field next to a pair would raise the number.
    EXPECT_EQ(arquivo("CA201805.CRD").count("\"\",\"\""), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CA701"), 2);
}

// With nothing to add up, the subtotals by kind vanish and the total's sum is left empty instead
// of "0,00"; the two lines are still counted.
TEST_F(CreditosAntigos, CaWithEveryAmountZeroRegistersTheTotalAloneWithAnEmptySum)
{
    perfil(Antiga2019);
    mes();
    exec("UPDATE CREDITOADICIONALDETALHE SET CADANULACAO = 0, CADSUPERAVIT = 0, CADEXCESSO = 0");
    CA2015Click(ctx, t.db());
    EXPECT_EQ(registro(), QStringList{QStringLiteral("701|CA201905.CRD|C|1  Total|2||")});
}

// The schema's own keys of the openings and the movements: a second run over
// the month's rows left in place (no clearing) meets its first line's
// sequence and reports it; the line whose row was removed goes in again.
TEST_F(CreditosAntigos, ARepeatedSequenceOfAnOpeningOrAMovementIsRefusedByTheSchemasKey)
{
    // Pairs each table with its sequence column and its writer, so the same steps run for openings
    // and movements.
    struct Caso {
        const char *tabela;
        const char *sequencia;
        void (*escritor)(SimContexto &, platform::Database &);
    };
    perfil(Antiga2019);
    mes();
    for (const Caso &c : {Caso{"SIM_CA701", "CA_SEQ_DIA_ABERTURA", CA2015Click},
                          Caso{"SIM_MF705", "MF_SEQ_DIA_MOD", MF2015Click}}) {
        SCOPED_TRACE(c.tabela);
        const QString tabela = QString::fromLatin1(c.tabela), sequencia = QString::fromLatin1(c.sequencia);
        c.escritor(ctx, t.db());
        const int linhas = conta(qPrintable(QStringLiteral("SELECT COUNT(*) FROM ") + tabela));
        // With a single row the deletion below would remove nothing, and the test could not show
        // that the remaining lines go in again.
        ASSERT_GE(linhas, 2);
        exec("DELETE FROM SIM_ERROS");
        // Keeps only sequence 1. The second run then collides on its first line and restores the
        // others: the two openings drop to one row and return to two.
        exec(qPrintable(QStringLiteral("DELETE FROM %1 WHERE %2 <> 1").arg(tabela, sequencia)));
        c.escritor(ctx, t.db());
        const std::vector<AchadoTeste> a = achadosSim();
        // Just the kept row is refused, and the writer carries on after it; the count checked
        // below confirms this.
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0].ocorrencia3, QStringLiteral("Erro"));
        EXPECT_EQ(a[0].relacao, QString::fromUtf8("Abertura de Créditos"));
        EXPECT_EQ(a[0].erro, QStringLiteral("Sequencial repetido para esta abertura"));
        EXPECT_EQ(a[0].ocorrencia1, QStringLiteral("1"));
        EXPECT_EQ(conta(qPrintable(QStringLiteral("SELECT COUNT(*) FROM ") + tabela)), linhas);
        // Leaves the findings and the register empty for the next writer, whose own finding must
        // be the only one.
        exec("DELETE FROM SIM_ERROS");
        exec("DELETE FROM SIM_ARQUIVOS");
    }
}

// Takes one month through three stages: a prefeitura's refusals as errors with fixed texts, a
// câmara's as warnings with the database's text, and finally a month with no annulment at all.
// Each stage clears what the one before it left.
TEST_F(CreditosAntigos, FaRefusalsByTheBudgetReferenceAndAMonthWithoutAnnulments)
{
    perfil(Antiga2019);
    mes();
    CA2015Click(ctx, t.db());
    // A reference of the annulled line to the budget that 200 lacks.
    exec("CREATE TABLE TESTE_DOTACAO (ORGAO VARCHAR(2), UNIDADE VARCHAR(2), ELEMENTO VARCHAR(10), "
         "CONSTRAINT PK_TESTE_DOTACAO PRIMARY KEY (ORGAO, UNIDADE, ELEMENTO))");
    // Only the element of appropriation 100 is listed, so details 4 and 5, which annul 200, break
    // the new reference while detail 6 satisfies it.
    exec("INSERT INTO TESTE_DOTACAO (ORGAO, UNIDADE, ELEMENTO) VALUES ('02', '01', '33903900')");
    ASSERT_TRUE(t.db().execSchema(QStringLiteral(
        "ALTER TABLE SIM_FA702 ADD CONSTRAINT FK_SIM_FA702_2 FOREIGN KEY (FA_CODIGO_ORGAO, FA_CODIGO_UNIDADE, "
        "FA_ELEMENTO) REFERENCES TESTE_DOTACAO")));
    FA2015Click(ctx, t.db());
    std::vector<AchadoTeste> a = achadosSim();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0], (AchadoTeste{"Erro", QString::fromUtf8("Fontes de Créditos"), QString::fromUtf8("Orçamento"),
                                 QString::fromUtf8("Registro detalhe não localizado na Tabela Mestre"), "4-1", "1", 1}));
    EXPECT_EQ(a[1].linha, 2);
    // The annulment of 28/05 has no opening: the opening's reference.
    EXPECT_EQ(a[2], (AchadoTeste{"Erro", QString::fromUtf8("Fontes de Créditos"), QStringLiteral("Abertura"),
                                 QString::fromUtf8("Registro detalhe não localizado na Tabela Mestre"), "7-4", "1", 4}));
    // Of the four annulments only the 25 of detail 6 remains.
    EXPECT_EQ(valoresSql("SELECT FA_VALOR_ANULACAO FROM SIM_FA702 ORDER BY FA_DATA_ABERTURA"), QStringList{"25"});

    // A câmara's refusal is a warning with the database's text.
    exec("DELETE FROM SIM_FA702");
    exec("DELETE FROM SIM_ERROS");
    ctx.TipoEntidadeSim = 2;
    FA2015Click(ctx, t.db());
    a = achadosSim();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].ocorrencia3, QStringLiteral("Aviso"));
    // For a câmara even the budget refusal is filed under "Abertura". The constraint's name in the
    // text is what tells the two refusals apart.
    EXPECT_EQ(a[0].relacao, QStringLiteral("Abertura"));
    EXPECT_TRUE(a[0].erro.contains(QStringLiteral("FK_SIM_FA702_2"))) << a[0].erro.toStdString();
    EXPECT_EQ(a[2].ocorrencia3, QStringLiteral("Aviso"));
    EXPECT_TRUE(a[2].erro.contains(QStringLiteral("FK_SIM_FA702_1"))) << a[2].erro.toStdString();

    // No annulment in the month: no file, no register row.
    exec("DELETE FROM SIM_FA702");
    exec("DELETE FROM SIM_ARQUIVOS");
    exec("DELETE FROM CREDITOADICIONALDETALHE WHERE CADTIPO = 'A'");
    // The file of the earlier runs is still in the folder; unless it is removed, the check that
    // none was written would fail.
    QFile::remove(saida(nome("FA")));
    FA2015Click(ctx, t.db());
    EXPECT_FALSE(existe(nome("FA")));
    EXPECT_TRUE(registro().isEmpty());
}

// Shows where the sequence comes from and what makes two annulments one row. CADSEQDIA 3 becomes
// 6003 and 2 becomes 6002, apart from the openings' own numbering.
TEST_F(CreditosAntigos, B702NumbersACamarasLinesFromItsOwnSequenceAndMergesBySevenColumns)
{
    perfil(Antiga2014);
    mes();
    exec("UPDATE CREDITOADICIONALDETALHE SET CADSEQDIA = 3 WHERE CADCOD IN (4, 5)");
    // The second line's appropriation differs in its function only: it adds to the first one's row.
    exec("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
         "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) VALUES "
         "(201, '02', '01', '10', '122', '0001', '1', '002', '0000', '44905200')");
    // Detail 5 now has function 10 against the 04 of detail 4. They still merge: the row keeps
    // function 04 from the first line and holds 60 + 40 = 100.00.
    exec("UPDATE CREDITOADICIONALDETALHE SET CADDOTACAO = 201 WHERE CADCOD = 5");
    ctx.TipoEntidadeSim = 2;
    // The openings first, as the run writes them (the annulment of 28/05 has none).
    B701Click(ctx, t.db());
    B702Click(ctx, t.db());
    EXPECT_EQ(valoresSql("SELECT FA_SEQ_DIA_ABERTURA || '|' || FA_CODIGO_FUNCAO || '|' || FA_VALOR_ANULACAO "
                         "FROM SIM_FA702 ORDER BY FA_DATA_ABERTURA"),
              (QStringList{"6003|04|100.00", "6002|04|25.00"}));
}

// TESTE_ORGAO stays empty, so the added reference refuses each annulment, and the same refusal can
// be compared under both entity types.
TEST_F(CreditosAntigos, B702RefusedByAReferenceIsAnErrorForAPrefeituraAndAWarningOtherwise)
{
    perfil(Antiga2014);
    mes();
    exec("CREATE TABLE TESTE_ORGAO (ORGAO VARCHAR(2) NOT NULL PRIMARY KEY)");
    ASSERT_TRUE(t.db().execSchema(QStringLiteral(
        "ALTER TABLE SIM_FA702 ADD CONSTRAINT FK_TESTE_FA702 FOREIGN KEY (FA_CODIGO_ORGAO) REFERENCES TESTE_ORGAO")));
    B701Click(ctx, t.db());
    for (int tipo : {1, 2}) {
        SCOPED_TRACE(tipo);
        exec("DELETE FROM SIM_ERROS");
        ctx.TipoEntidadeSim = tipo;
        B702Click(ctx, t.db());
        const std::vector<AchadoTeste> a = achadosSim();
        // One finding for each annulment. Details 4 and 5 do not merge here because no first row
        // ever gets in, which is also why SIM_FA702 needs no clearing between the two passes.
        ASSERT_EQ(a.size(), 4u);
        EXPECT_EQ(a[0].ocorrencia3, tipo == 1 ? QStringLiteral("Erro") : QStringLiteral("Aviso"));
        EXPECT_EQ(a[0].relacao, QStringLiteral("Abertura"));
        EXPECT_EQ(a[0].ocorrencia1, QStringLiteral("4-1"));
        EXPECT_EQ(a[0].ocorrencia2, QStringLiteral("1"));
        // Ties the fixed text to the prefeitura in both directions: it must be there for type 1
        // and must be absent for type 2.
        EXPECT_EQ(a[0].erro == QString::fromUtf8("Registro detalhe não localizado na Tabela Mestre"), tipo == 1);
    }
}

// The schema's reference of a monthly send's annulment to its opening, by the
// key of the competence's era: before 2015 an opening of the same date in the
// competence (the annulment's sequence is its decree line's own), from 2015
// the opening's date and sequence. Rows written outside a monthly send (the
// imports, the audit) are not checked.
TEST_F(CreditosAntigos, AnAnnulmentOfTheMonthlySendFindsItsOpeningByTheKeyOfItsEra)
{
    // One opening for each era, both on 10 May with sequence 1. The cases below vary one part of
    // the key at a time against these two rows.
    exec("INSERT INTO SIM_CA701 (CA_DATA_ABERTURA, CA_SEQ_DIA_ABERTURA, CA_COMPETENCIA) VALUES (20140510, 1, '052014')");
    exec("INSERT INTO SIM_CA701 (CA_DATA_ABERTURA, CA_SEQ_DIA_ABERTURA, CA_COMPETENCIA) VALUES (20190510, 1, '052019')");
    // The annulled line is in the budget history.
    exec("INSERT INTO SIM_EP2004 (EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_PA, EP_NUMERO_PA, EP_ELEMENTO, "
         "EP_COMPETENCIA) VALUES ('02', '01', '2', '001', '33903900', '002014')");
    struct Caso {
        const char *competencia;
        int data, sequencia;
        bool aceita;
    };
    // Sequence 7 passes in 2014 because the date and the competence match, while sequence 2 is
    // refused in 2019. In both eras the right date under the competence of June finds no opening.
    const Caso casos[] = {
        {"052014", 20140510, 7, true},  {"052014", 20140511, 1, false}, {"062014", 20140510, 1, false},
        {"052019", 20190510, 1, true},  {"052019", 20190510, 2, false}, {"052019", 20190511, 1, false},
        {"062019", 20190510, 1, false},
    };
    // The budget line is fixed and only the three key values change, so the difference between
    // cases can come only from the opening.
    const QString insercao = QStringLiteral(
        "INSERT INTO SIM_FA702 (FA_COMPETENCIA, FA_DATA_ABERTURA, FA_SEQ_DIA_ABERTURA, FA_CODIGO_ORGAO, "
        "FA_CODIGO_UNIDADE, FA_CODIGO_PA, FA_NUMERO_PA, FA_ELEMENTO, FA_VALOR_ANULACAO) "
        "VALUES (:C, :D, :S, '02', '01', '2', '001', '33903900', 5)");
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.competencia << ' ' << c.data << ' ' << c.sequencia);
        const platform::Params valores{{QStringLiteral("C"), QString::fromLatin1(c.competencia)},
                                       {QStringLiteral("D"), c.data},
                                       {QStringLiteral("S"), c.sequencia}};
        QString recusa;
        {
            // The mark set below is a USER_TRANSACTION variable, which Firebird drops when the
            // transaction ends. The insert must therefore run in this same transaction, and the
            // later one outside it no longer sees the mark.
            platform::Transaction envio(t.db());
            t.db().scalar(QStringLiteral(
                "SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'SIM_ENVIO_MENSAL', '1') FROM RDB$DATABASE"));
            try {
                t.db().exec(insercao, valores);
            } catch (const DatabaseError &e) {
                recusa = QString::fromUtf8(e.what());
            }
            // Undone whether or not the row was accepted, so the single row counted below is the
            // one inserted outside the send.
            envio.rollback();
        }
        EXPECT_EQ(recusa.isEmpty(), c.aceita) << recusa.toStdString();
        // Checks which reference refused the row, so that a refusal for some other reason does not
        // pass as the expected one.
        if (!c.aceita) {
            EXPECT_TRUE(recusa.contains(QStringLiteral("FK_SIM_FA702_1"))) << recusa.toStdString();
        }
        // Outside a monthly send the row is kept as it comes.
        t.db().exec(insercao, valores);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_FA702"), 1);
        exec("DELETE FROM SIM_FA702");
    }
}

TEST_F(CreditosAntigos, Fa2011WritesTheLayoutWithTheReferenceMonthInBlockB)
{
    perfil(Antiga2014);
    mes();
    B701Click(ctx, t.db());
    FA2011Click(ctx, t.db());
    // The file differs from B702's expected one by folder, but the register row checked next is
    // the same one the 2014 profile expects from B702.
    EXPECT_EQ(arquivo("FA201405.CRD"), esperado("fa2011", "FA"));
    EXPECT_EQ(registro().last(), QString::fromUtf8("702|FA201405.CRD|B|25|2|125,00|"));
}

// Checks the lookup by name that turns an entry of the writers' order into a writer. The forms
// from before 2015 must be unknown to the per-governo window; the 2015 trio also runs per governo
// in the governo2023 profile, so it is not in that second list.
TEST(EscritoresCreditosAntigo, TheSixOlderFormsServeTheOlderWindow)
{
    for (const char *b : {"CA2015", "FA2015", "MF2015", "B701", "B702", "FA2011"})
        EXPECT_NE(EscritoresSim().procura(QString::fromLatin1(b), JanelaSimAntiga), nullptr) << b;
    for (const char *b : {"B701", "B702", "FA2011"})
        EXPECT_EQ(EscritoresSim().procura(QString::fromLatin1(b), JanelaSimPorGoverno), nullptr) << b;
}

TEST(OrdemCreditosAntiga, EachEraCallsItsCreditWriters)
{
    // Keeps only the credit writers of a year's full order, in the sequence in which they are
    // called, and checks on the way that each can be found in the older window. FA2011 is in the
    // filter so that it would show up if an order called it; none of the expected lists has it.
    const auto creditos = [](int ano, bool geraCreditos) {
        CondicoesOrdemSim c;
        c.ano = ano;
        c.tipoEntidade = 1;
        c.geraCreditos = geraCreditos;
        QStringList r;
        for (const QString &b : BotoesDaOrdem(OrdemEscritoresAntiga(c)))
            if (QStringList{"B701", "B702", "FA2011", "CA2015", "FA2015", "MF2015"}.contains(b)) {
                r << b;
                EXPECT_NE(EscritoresSim().procura(b, JanelaSimAntiga), nullptr) << b.toStdString();
            }
        return r;
    };
    // Before 2015 the openings by annulment go with their annulled appropriations.
    EXPECT_EQ(creditos(2014, true), (QStringList{"B701", "B702"}));
    EXPECT_EQ(creditos(2016, true), (QStringList{"CA2015", "FA2015", "MF2015"}));
    // Turning credits off drops the openings and annulments but keeps the movements between
    // sources.
    EXPECT_EQ(creditos(2016, false), QStringList{"MF2015"});
}
