// The budget records (.ORC) of both SIM windows on one month's budget: the
// per-governo forms and the older window's forms of each era, files compared
// with the hand-written ones of tests/fixtures/sim/orcamento.
#include "sim/blocks/SimOrcamento.h"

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
using testing_support::ScriptedPrompt;

namespace {

// One window and year to run the same month of data through. The year picks the record layout,
// with 2015 as the border in the older window, and porGoverno picks the window.
struct PerfilTeste {
    const char *pasta;   // under tests/fixtures/sim/orcamento
    int ano;
    bool porGoverno;
    const char *fonteReceita;   // group|detail code the revenue history keeps (from 2015)
};

// GoogleTest prints the parameter in failure messages; with this operator it shows the folder name
// instead of the raw bytes of the struct.
std::ostream &operator<<(std::ostream &os, const PerfilTeste &p) { return os << p.pasta; }

// The revenue source 1700000000 is coded differently by each profile. The per-governo window
// splits the original code 1777000000 into 1 and 777000000, 2018 takes the registry's group 3 and
// detail 30, and 2019 splits the source's own code into 1 and 700000000. The 2014 layout has no
// source at all.
const PerfilTeste Perfis[] = {
    {"governo2023", 2023, true, "1|777000000"},
    {"antiga2014", 2014, false, ""},
    {"antiga2018", 2018, false, "3|30"},
    {"antiga2019", 2019, false, "1|700000000"},
};

class OrcamentoMes : public EscritorSimTeste {
protected:
    // Must run before mes(), escreve() and nome(), which all read m_ano. The competence is month
    // then year, so 2018 gives 052018. Outside the per-governo window GovernoAtual is 0 and the
    // register's governo column is expected empty.
    void perfil(int ano, bool porGoverno)
    {
        m_ano = QString::number(ano);
        ctx.PorGoverno = porGoverno;
        ctx.GovernoAtual = porGoverno ? 1 : 0;
        ctx.Competencia = QStringLiteral("05") + m_ano;
        ctx.Exercicio = ano;
        ctx.GeracaoIniciada = 1;
    }

    // A statement with the year of the profile in place of YYYY.
    void sql(const char *comando) { exec(QString::fromUtf8(comando).replace(QStringLiteral("YYYY"), m_ano).toUtf8().constData()); }

    // The month of May: revenue splits, credits of two governos with the same
    // decree number, projects and programmes, what the budget already sent.
    void mes()
    {
        // Unit 02.01 has type 01 and keeps its codes in the 2014 revenue records. Units 03.01 and
        // 04.01 have type 00, and their revenue is sent there under AA and AA.
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM) "
            "VALUES ('02', '01', 'Gabinete', '01')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM) "
            "VALUES ('03', '01', 'Fundo de Saude', '00')");
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDTIPOUNIDADEADM) "
            "VALUES ('04', '01', 'Fundo de Educacao', '00')");
        // Each source's registry group differs from its sent code and from the code's own characters.
        sql("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL, FONVINCULACAO, FONESPECIFICACAO) "
            "VALUES ('1700000000', '1777000000', '3', '30')");
        sql("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL, FONVINCULACAO, FONESPECIFICACAO) "
            "VALUES ('1500000000', '2990000000', '2', '990000000')");

        // The detail code has 15 digits, so the layout from 2015 can split it into 111250010100
        // and 001. The 2014 layout uses the classification 11125001 with 000 instead. The slash in
        // the name tests the cleaning done before 2015.
        sql("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCNOME, ORC_DETALHE) "
            "VALUES (1, '11125001', '02', '01', 'IPTU - Imposto/Predial', '111250010100001')");
        sql("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCNOME, ORC_DETALHE) "
            "VALUES (2, '17210102', '03', '01', 'FPM', '17')");
        sql("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCNOME) "
            "VALUES (3, '17210102', '04', '01', 'FPM Fundo')");
        sql("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCNOME) "
            "VALUES (5, '19990000', '02', '01', 'OUTRAS RECEITAS')");
        // Five splits fall in May and the sixth on 1 June, outside the competence. Revenue 1 has
        // two splits in the month.
        for (const char *previsao : {"(1, 1, 'YYYY-05-04', 0)", "(2, 2, 'YYYY-05-05', 0)", "(3, 3, 'YYYY-05-06', 0)",
                                     "(4, 1, 'YYYY-05-07', 10)", "(5, 5, 'YYYY-05-08', 0)", "(6, 3, 'YYYY-06-01', 0)"})
            sql((QByteArray("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREDATA, PREVALOR) VALUES ")
                 + previsao)
                    .constData());
        // The splits above were inserted without a source; this gives all six the same one, so the
        // expected codes depend only on the profile.
        sql("UPDATE PREVISAOFONTERECEITA SET PREFONTERECURSO = '1700000000'");
        // The budget sent the classification 19990000 of 02.01.
        sql("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_COMPETENCIA) "
            "VALUES ('02', '01', '19990000', '00YYYY')");

        sql("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES ('33903900', 'OUTROS SERVIÇOS')");
        sql("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES ('44905200', 'EQUIPAMENTOS')");
        sql("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME) VALUES ('31901100', 'VENCIMENTOS')");
        // DOTNUMIDENT ties this appropriation to project 7, whose PA value is therefore the 250 of
        // DOTVALOR. Appropriation 200 has no such link and matches project 8 through its function,
        // programme and project codes.
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO, DOTVALOR, DOTNUMIDENT) VALUES "
            "(100, '02', '01', '04', '122', '0001', '2', '001', '0000', '33903900', 250, '7')");
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) VALUES "
            "(200, '02', '01', '04', '122', '0001', '1', '002', '0000', '44905200')");
        sql("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, DOTCODSUBFUNCAO, "
            "DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTELEMENTO) VALUES "
            "(300, '03', '01', '10', '301', '0002', '2', '003', '0000', '31901100')");
        sql("INSERT INTO CREDITOADICIONAL (CRACOD, CRAGOVERNO, CRANUMERODECRETO, CRADATADECRETO) "
            "VALUES (1, 1, '9', 'YYYY-05-10')");
        sql("INSERT INTO CREDITOADICIONAL (CRACOD, CRAGOVERNO, CRANUMERODECRETO, CRADATADECRETO) "
            "VALUES (2, 2, '9', 'YYYY-05-20')");
        sql("INSERT INTO CREDITOADICIONAL (CRACOD, CRAGOVERNO, CRANUMERODECRETO, CRADATADECRETO) "
            "VALUES (3, 1, '10', 'YYYY-06-10')");
        // Two extraordinary credits of 100 (one per governo), a special one of
        // 200 (its category sent by the budget), a supplementary one, one of June.
        for (const char *detalhe : {"(1, 1, 'X', 100, 1000.50)", "(2, 2, 'X', 100, 499.50)", "(3, 1, 'E', 200, 70)",
                                    "(4, 1, 'S', 300, 5)", "(5, 3, 'E', 300, 7)"})
            sql((QByteArray("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADDOTACAO, "
                            "CADVALOR) VALUES ")
                 + detalhe)
                    .constData());
        // All credits share one source, so lines from the 2015 layout on cannot be told apart by
        // the source of the credit.
        sql("UPDATE CREDITOADICIONALDETALHE SET CADFONTERECURSO = '1500000000'");
        // Competence 00 plus the year stands for the annual budget. With 44905200 of unit 02.01
        // stored there, the special credit of 70 adds no line to the DE file, though it still
        // counts for PA and EP.
        sql("INSERT INTO SIM_DE202 (DE_CODIGO_ORGAO, DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_FIXADO, DE_COMPETENCIA) "
            "VALUES ('02', '01', '44905200', 9000, '00YYYY')");
        // Splits by source of the month: the credits' and a new source without a transfer.
        sql("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFELEMENTO, DPFDATA, DPFVALOR) "
            "VALUES (1, 100, '1500000000', '33903900', 'YYYY-05-10', 1500)");
        sql("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFELEMENTO, DPFDATA, DPFVALOR) "
            "VALUES (2, 200, '1500000000', '44905200', 'YYYY-05-11', 70)");
        sql("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFCODFONTE, DPFELEMENTO, DPFDATA, DPFVALOR) "
            "VALUES (3, 300, '1500000000', '31901100', 'YYYY-05-14', 0)");
        // From 2015 this transfer gives appropriation 100 an EP line of its own for the new
        // source, worth 20. The 2014 form does not send it.
        sql("INSERT INTO DOTACOESFONTETRANSFERENCIA (DFTCOD, DFTDOTACAO, DFTDATA, DFTVALOR, DFTFONTECREDITO, "
            "DFTFONTEDEBITO) VALUES (1, 100, 'YYYY-05-11', 20, '1700000000', '1500000000')");

        sql("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0001', 'GESTÃO')");
        sql("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0002', 'SAUDE')");
        sql("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME) VALUES ('0003', 'LOGISTICA')");
        // Programmes 0002 and 0003 count as sent with the budget, which leaves 0001 as the only
        // line of the PG file.
        sql("INSERT INTO SIM_PG205 (PG_CODIGO, PG_COMPETENCIA) VALUES ('0002', '00YYYY')");
        sql("INSERT INTO SIM_PG205 (PG_CODIGO, PG_COMPETENCIA) VALUES ('0003', '00YYYY')");
        // Unit 0501 is the one project 10 below is registered under; the other units were entered
        // at the start. The programme list stays empty because the three programmes have just been
        // inserted.
        testing_support::CadastraEstrutura(t.db(), {.funcoes = {QStringLiteral("04"), QStringLiteral("10")},
                                                    .subfuncoes = {QStringLiteral("122"), QStringLiteral("301")},
                                                    .unidades = {QStringLiteral("0501")},
                                                    .programas = {}});
        // Project 7 has allocations, 8 credits of its budget line, 10 neither; 9 opened in April.
        sql("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, "
            "PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJOBJETO, PRJDATAABERTURA) VALUES "
            "('7', '02', '01', '10', '301', '0001', '2', '001', '0000', 'POSTO', "
            "'Construir o posto de saude do bairro', 'YYYY-05-02')");
        sql("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, "
            "PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJOBJETO, PRJDATAABERTURA) VALUES "
            "('8', '02', '01', '04', '122', '0001', '1', '002', '0000', 'SEDE', 'Curto # / @ texto', 'YYYY-05-03')");
        sql("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, "
            "PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJDATAABERTURA) VALUES "
            "('9', '02', '01', '04', '122', '0001', '2', '009', '0000', 'ANTIGO', 'YYYY-04-03')");
        sql("INSERT INTO PROJETOSATIVIDADES (PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, "
            "PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJDATAABERTURA) VALUES "
            "('10', '05', '01', '04', '122', '0003', '2', '010', '0000', 'ALMOXARIFADO', 'YYYY-05-20')");
    }

    // The five writers in the run's order, each era's forms.
    void escreve()
    {
        DE202Click(ctx, t.db());
        PG205Click(ctx, t.db());
        PA203Click(ctx, t.db());
        // Compares text, which orders four-digit years correctly. The per-governo window takes the
        // newer forms whatever the year.
        if (!ctx.PorGoverno && m_ano < QLatin1String("2015")) {
            RE201Click(ctx, t.db());
            EP204Click(ctx, t.db());
        } else {
            RE2015Click(ctx, t.db());
            EP2015Click(ctx, t.db());
        }
    }

    // File names put the year before the month, the reverse of the competence: "RE" with 2018
    // gives RE201805.ORC.
    QString nome(const char *letras) const { return QString::fromLatin1(letras) + m_ano + QStringLiteral("05.ORC"); }

    // The profile's year as text, set by perfil() and empty until then.
    QString m_ano;
};

// Adds the profile parameter to the shared month, so TEST_P can use the same data as the plain
// tests of the older window.
class OrcamentoPorPerfil : public OrcamentoMes, public testing::WithParamInterface<PerfilTeste> {};

} // namespace

// Every profile starts from identical rows apart from the year, so any difference between the
// expected files comes from the window and the layout.
TEST_P(OrcamentoPorPerfil, EachKindsFileRegisterAndFindingsFollowTheProfile)
{
    const PerfilTeste p = GetParam();
    perfil(p.ano, p.porGoverno);
    mes();
    escreve();

    for (const char *letras : {"DE", "PG", "PA", "RE", "EP"}) {
        SCOPED_TRACE(letras);
        const QString esperado =
            fixturePath(QStringLiteral("sim/orcamento/%1/%2").arg(QString::fromLatin1(p.pasta), nome(letras)));
        // Both files must exist before their bytes are compared. A missing one ends the test here,
        // and the trace above adds the record's letters to the message.
        ASSERT_TRUE(QFile::exists(esperado));
        ASSERT_TRUE(existe(nome(letras)));
        EXPECT_EQ(readAll(saida(nome(letras))), readAll(esperado));
    }
    // The same condition that makes escreve() choose RE201 and EP204; the two must be kept in
    // step.
    const bool anterior = !p.porGoverno && p.ano < 2015;
    const QString governo = p.porGoverno ? QStringLiteral("1") : QString();
    // DE adds the extraordinary credits of both governos, 1000.50 + 499.50 = 1500.00, in the
    // per-governo profile too. PA is 250 + 70 + 0 = 320.00 for projects 7, 8 and 10. EP before
    // 2015 is 1500 + 70 = 1570.00 in two lines; from 2015 it is 1000.50 + 70 + 20 = 1090.50 in
    // three. RE and PG are registered without a total.
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{
                  {"201", nome("RE"), "ORCAMENTO DE RECEITAS POR CATEGORIA ECONOMICA", "A", "2", anterior ? "2" : "4", "",
                   governo},
                  {"202", nome("DE"), "ORCAMENTO DE DESPESA POR CATEGORIA ECONOMICA", "A", "2", "1", "1.500,00", governo},
                  {"203", nome("PA"), "ORCAMENTO DE DESPESA POR PROJETOS E ATIVIDADES", "A", "2", "3", "320,00", governo},
                  {"204", nome("EP"), "ELEMENTOS DE DESPESA POR PROJETOS E ATIVIDADES", "A", "2", anterior ? "2" : "3",
                   anterior ? "1.570,00" : "1.090,50", governo},
                  {"205", nome("PG"), "PROGRAMAS DE GOVERNO", "A", "2", "1", "", governo}}));
    QStringList achados;
    for (const AchadoTeste &a : achadosSim())
        achados << a.ocorrencia3 + u'|' + a.tabela + u'|' + a.erro + u'|' + a.ocorrencia1 + u'|' + a.ocorrencia2;
    // Appropriation 300 received source 1500000000 on 14 May with no transfer to explain it, which
    // the forms from 2015 log. The other two splits by source give no finding.
    EXPECT_EQ(achados, anterior ? QStringList()
                                : QStringList{QStringLiteral("Erro|Dotação|Nova fonte em DOTAÇÃO sem movimentação do "
                                                             "recurso|1500000000|300-1500000000")});
    // The mark is set by the newer EP form when the month has credits; EP204 leaves it empty.
    EXPECT_EQ(ctx.MarcaCreditoEspecial, anterior ? QString() : QStringLiteral("X"));
    EXPECT_EQ(ctx.PassoSim, 5);

    // The history: the revenue code split 12 + 3 and the name as stored from
    // 2015, the classification whole, cleaned name and no source before.
    EXPECT_EQ(valoresSql("SELECT RE_CODIGO_ORGAO || RE_CODIGO_UNIDADE || '|' || RE_CODIGO_RUBRICA || '|' || "
                         "RE_CD_RUBRICA_COM || '|' || RE_GRUPO_FONTE || '|' || RE_ESPECIFICA_FONTE || '|' || "
                         "RE_DESCRICAO FROM SIM_RE201 WHERE RE_CODIGO_RUBRICA LIKE '1112%'"),
              QStringList{anterior ? QStringLiteral("0201|11125001|000|||IPTU - ImpostoPredial")
                                   : QStringLiteral("0201|111250010100|001|%1|IPTU - Imposto/Predial")
                                         .arg(QString::fromLatin1(p.fonteReceita))});
    // The newer form fills TPENVIO on each of its three rows, while EP204 leaves the column null.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_EP2004 WHERE TPENVIO IS NOT NULL"), anterior ? 0 : 3);
}

// The folder name becomes the test's suffix, so each must be unique and made only of letters,
// digits and underscores, as GoogleTest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Perfis, OrcamentoPorPerfil, testing::ValuesIn(Perfis),
                         [](const testing::TestParamInfo<PerfilTeste> &i) { return std::string(i.param.pasta); });

namespace {

// The older window's month of May 2014, 2018 or 2019.
class OrcamentoAntigo : public OrcamentoMes {
protected:
    // Replaces the progress callbacks of ctx with recorders, so tests can check what a writer
    // reports without a window. The lambdas capture this, so they must not be called after the
    // fixture is gone.
    OrcamentoAntigo()
    {
        ctx.mostraStatus = [this](const QString &t) { etapas << t; };
        ctx.mostraPasso = [this](const QString &t) { etapas << t; };
        ctx.mostraProgressoItens = [this](int p) { itens.push_back(p); };
        ctx.mostraProgressoGeral = [this](int p) { geral.push_back(p); };
        ctx.mostraDado = [this](const QString &t) { dados << t; };
    }

    // etapas collects status and step texts in one list, which keeps their relative order; itens
    // and geral keep the two progress percentages apart.
    QStringList etapas, dados;
    std::vector<int> itens, geral;
};

} // namespace

// Shows that a revenue row refused by the database is still sent, and that the check for rows
// already sent looks at what was stored, not at what was written to the file.
TEST_F(OrcamentoAntigo, Re201StoresUnderTheBudgetsKeyAndKeepsTheLinesOfRefusedUnits)
{
    perfil(2014, false);
    mes();
    // Organ 02 has to exist before the foreign key is added, since mes() has already stored a
    // SIM_RE201 row that refers to it. Leaving AA out of ORGAO is what makes the later rows fail.
    exec("INSERT INTO ORGAO (ORGCODIGO) VALUES ('02')");
    // The key the budget submission gives the table, and an organ reference that "AA" lacks.
    ASSERT_TRUE(t.db().execSchema(QStringLiteral(
        "ALTER TABLE SIM_RE201 ADD CONSTRAINT PK_SIM_RE201 PRIMARY KEY (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, "
        "RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM)")));
    ASSERT_TRUE(t.db().execSchema(QStringLiteral(
        "ALTER TABLE SIM_RE201 ADD CONSTRAINT FK_TESTE_RE201 FOREIGN KEY (RE_CODIGO_ORGAO) REFERENCES ORGAO")));

    // Units 03.01 and 04.01 both become AA, AA with 17210102. Normally the first is stored and the
    // second is then found there and skipped, giving two lines in all. Here the first is refused,
    // so the second is sent as well and the file has three.
    RE201Click(ctx, t.db());

    // The first "AA" row refused, the second unit's finds nothing stored and is sent too.
    EXPECT_EQ(arquivo("RE201405.ORC"),
              readAll(fixturePath(QStringLiteral("sim/orcamento/antiga2014/RE201405.ORC")))
                  + "\"201\",\"027\",201400,\"AA\",\"AA\",\"17210102\",\"FPM Fundo\",0.00\r\n");
    // A null operand would turn the whole concatenation null, so TPENVIO, which the 2014 form does
    // not fill, is read through COALESCE. Only the row of 02.01 was stored for May.
    EXPECT_EQ(valoresSql("SELECT RE_TIPO_DOCUMENTO || RE_CODIGO_MUNICIPIO || RE_EXERCICIO || '|' || RE_CODIGO_ORGAO || "
                         "RE_CODIGO_UNIDADE || '|' || RE_CODIGO_RUBRICA || '|' || RE_PREVISAO || '|' || "
                         "RE_CD_RUBRICA_COM || '|' || COALESCE(TPENVIO, '-') FROM SIM_RE201 WHERE RE_COMPETENCIA = '052014'"),
              QStringList{QStringLiteral("201027201400|0201|11125001|0.0000|000|-")});
    // One finding for each refused unit, with the same text and classification; only the last
    // number tells them apart.
    EXPECT_EQ(achadosSim(), (std::vector<AchadoTeste>{{"Erro", QString::fromUtf8("201-Receita Orçament"), "Unidades",
                                                        QString::fromUtf8("Registro detalhe não localizado na Tabela Mestre"),
                                                        "17210102", "17210102", 102},
                                                       {"Erro", QString::fromUtf8("201-Receita Orçament"), "Unidades",
                                                        QString::fromUtf8("Registro detalhe não localizado na Tabela Mestre"),
                                                        "17210102", "17210102", 103}}));
    EXPECT_EQ(etapas, (QStringList{QString::fromUtf8("Orçamento Receita"), "3/57"}));
    EXPECT_TRUE(std::all_of(itens.begin(), itens.end(), [](int p) { return p == 0; }));
    EXPECT_EQ(geral, std::vector<int>{1});
}

// Uses its own few rows instead of mes(), with revenues that have no detail code, so the plain
// classification is sent.
TEST_F(OrcamentoAntigo, Re2015SendsAStoredSplitAgainAndASourceWithoutRegistryRowEmpty)
{
    perfil(2018, false);
    exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCNOME) "
         "VALUES (1, '11125001', '02', '01', 'IPTU')");
    exec("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCORGAO, ORCUNIDADE, ORCNOME) "
         "VALUES (2, '11125002', '02', '01', 'ITBI')");
    exec("INSERT INTO FONTERECURSO (FONCOD, FONVINCULACAO, FONESPECIFICACAO) VALUES ('1001', '1', '01')");
    exec("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO, PREDATA, PREVALOR) "
         "VALUES (1, 1, '1001', '2018-05-04', 0)");
    // Source 9999 has no FONTERECURSO row. The split is sent with empty group and detail and
    // without a finding.
    exec("INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREORCAMENTORECEITA, PREFONTERECURSO, PREDATA, PREVALOR) "
         "VALUES (2, 2, '9999', '2018-05-05', 0)");
    ASSERT_TRUE(t.db().execSchema(QStringLiteral(
        "ALTER TABLE SIM_RE201 ADD CONSTRAINT PK_SIM_RE201 PRIMARY KEY (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, "
        "RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM)")));
    // This budget row has the same key as the first split, because the primary key does not
    // include the competence. The split is written to the file again, but storing it a second time
    // is impossible.
    exec("INSERT INTO SIM_RE201 (RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, "
         "RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM, RE_COMPETENCIA) VALUES ('02', '01', '11125001', '1', '01', '', '002018')");

    RE2015Click(ctx, t.db());

    EXPECT_EQ(arquivo("RE201805.ORC"), QByteArray("\"201\",\"027\",201800,\"02\",\"01\",\"11125001\",\"1\",\"01\",\"IPTU\",0.00\r\n"
                                                  "\"201\",\"027\",201800,\"02\",\"01\",\"11125002\",\"\",\"\",\"ITBI\",0.00\r\n"));
    EXPECT_TRUE(achadosSim().empty());
    // Only the second split is new in the history. The first keeps its row under 002018, and no
    // finding reports the duplicate.
    EXPECT_EQ(valoresSql("SELECT RE_CODIGO_RUBRICA || '|' || TPENVIO FROM SIM_RE201 WHERE RE_COMPETENCIA = '052018'"),
              QStringList{QStringLiteral("11125002|M")});
    EXPECT_EQ(dados, (QStringList{"1", "2"}));
    EXPECT_EQ(etapas, (QStringList{QString::fromUtf8("Orçamento Receita SIM"), "4/8"}));
    // This form advances PassoSim but reports no overall progress, unlike RE201, which reports it
    // once.
    EXPECT_TRUE(geral.empty());
    EXPECT_EQ(ctx.PassoSim, 1);
    EXPECT_EQ(registrosArquivo().size(), 1u);
}

// The file equals the 2019 fixture byte for byte, so entity type 3 affects only where it is saved
// and whether it is registered.
TEST_F(OrcamentoAntigo, AnEntityOfTypeThreeSavesTheRevenueAsideAndRegistersNothing)
{
    perfil(2019, false);
    mes();
    ctx.TipoEntidadeSim = 3;
    ctx.PastaAlternativaSim = t.folder() + QStringLiteral("/aparte");
    RE2015Click(ctx, t.db());
    EXPECT_EQ(readAll(ctx.PastaAlternativaSim + QStringLiteral("/RE201905.ORC")),
              readAll(fixturePath(QStringLiteral("sim/orcamento/antiga2019/RE201905.ORC"))));
    EXPECT_TRUE(ctx.GravouPastaAlternativa);
    EXPECT_FALSE(existe("RE201905.ORC"));
    EXPECT_TRUE(registrosArquivo().empty());
}

// Two runs: the first has only a June credit, the second moves that credit into May and runs as a
// câmara.
TEST_F(OrcamentoAntigo, De202WritesNothingInAMonthWithoutCreditsAndACamarasFileGoesAside)
{
    perfil(2018, false);
    mes();
    // Keeps only the detail of credit 3, dated 10 June: appropriation 300 with a value of 7. The
    // next statement turns it into an extraordinary one.
    exec("DELETE FROM CREDITOADICIONALDETALHE WHERE CADCREDITOADICIONAL <> 3");
    exec("UPDATE CREDITOADICIONALDETALHE SET CADTIPO = 'X'");
    // Rows staged in the competence before: without a May credit they are not sent.
    exec("INSERT INTO SIM_DE202 (DE_TIPO_DOCUMENTO, DE_CODIGO_MUNICIPIO, DE_EXERCICIO, DE_CODIGO_ORGAO, "
         "DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_ELEMENTO, DE_FIXADO, DE_COMPETENCIA) "
         "VALUES ('202', '027', '201800', '03', '01', '31901100', 'VENCIMENTOS', 5, '052018')");
    // Starting at 58 makes this the 59th step, so the overall progress reaches exactly 100. The
    // step is counted even though no file is written.
    ctx.PassoSim = 58;
    DE202Click(ctx, t.db());
    EXPECT_FALSE(existe("DE201805.ORC"));
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_EQ(geral, std::vector<int>{100});   // 59 x 100 / 59

    // A credit of May: the câmara's file holds both rows and goes aside.
    exec("UPDATE CREDITOADICIONAL SET CRADATADECRETO = '2018-05-30' WHERE CRACOD = 3");
    // The staged row has the unit and classification of the credit's own line, 03.01 and 31901100,
    // so it is removed before that line is expected with 7.00. The row of unit 09.01 put in its
    // place cannot be confused with it and must come out beside the credit's.
    exec("DELETE FROM SIM_DE202 WHERE DE_COMPETENCIA = '052018' AND DE_CLASSIFICACAO = '31901100' AND DE_FIXADO = 5");
    exec("INSERT INTO SIM_DE202 (DE_TIPO_DOCUMENTO, DE_CODIGO_MUNICIPIO, DE_EXERCICIO, DE_CODIGO_ORGAO, "
         "DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_ELEMENTO, DE_FIXADO, DE_COMPETENCIA) "
         "VALUES ('202', '027', '201800', '09', '01', '33903000', 'MATERIAL', 5, '052018')");
    ctx.TipoEntidadeSim = 2;
    ctx.PastaAlternativaSim = t.folder() + QStringLiteral("/aparte");
    DE202Click(ctx, t.db());
    EXPECT_EQ(readAll(ctx.PastaAlternativaSim + QStringLiteral("/DE201805.ORC")),
              QByteArray("\"202\",\"027\",201800,\"09\",\"01\",\"33903000\",\"MATERIAL\",5.00\r\n"
                         "\"202\",\"027\",201800,\"03\",\"01\",\"31901100\",\"VENCIMENTOS\",7.00\r\n"));
    EXPECT_TRUE(registrosArquivo().empty());
    // Integer division cuts 101.69 down to 101; the percentage is not capped at 100.
    EXPECT_EQ(geral.back(), 101);   // 60 x 100 / 59
}

// Checks the start condition first, then a câmara's run, then a normal run in the following month,
// all on the same stored programmes.
TEST_F(OrcamentoAntigo, Pg205StopsSilentlyBeforeARunAndACamaraStoresProgrammesAndProjectsWithoutFiles)
{
    perfil(2014, false);
    mes();
    ctx.GeracaoIniciada = 0;
    {
        // Captures messages during the refused call, so an empty list shows that the abort reached
        // the user without any text. The two programmes counted afterwards are those mes() entered
        // for the budget.
        ScriptedPrompt prompt;
        EXPECT_THROW(PG205Click(ctx, t.db()), SilentAbort);
        EXPECT_TRUE(prompt.entries().empty());
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_PG205"), 2);
    EXPECT_FALSE(existe("PG201405.ORC"));

    ctx.GeracaoIniciada = 1;
    ctx.TipoEntidadeSim = 2;
    PG205Click(ctx, t.db());
    PA203Click(ctx, t.db());
    // Storing does not depend on writing a file: programme 0001 and projects 7, 8 and 10 are kept
    // for May although neither a normal nor an alternative file appears.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_PG205 WHERE PG_COMPETENCIA = '052014'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_PA203 WHERE PA_COMPETENCIA = '052014'"), 3);
    EXPECT_FALSE(existe("PG201405.ORC"));
    EXPECT_FALSE(existe("PA201405.ORC"));
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_FALSE(ctx.GravouPastaAlternativa);

    // Sent once: a later competence finds it stored.
    ctx.TipoEntidadeSim = 1;
    // Programme 0001 was stored under 052014 by the câmara's run. The June run finds it whatever
    // its competence, so it writes no file and adds no second row.
    ctx.Competencia = QStringLiteral("062014");
    PG205Click(ctx, t.db());
    EXPECT_FALSE(existe("PG201406.ORC"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_PG205 WHERE PG_CODIGO = '0001'"), 1);
}

// No project is registered here, so the line can come only from the staged row. The writer builds
// its file from the SIM_PA203 rows of the competence, including those it did not insert itself.
TEST_F(OrcamentoAntigo, Pa203ReadsBackTheRowsStagedEarlierInTheCompetence)
{
    perfil(2019, false);
    exec("INSERT INTO SIM_PA203 (PA_TIPO_DOCUMENTO, PA_CODIGO_MUNICIPIO, PA_EXERCICIO, PA_CODIGO_ORGAO, "
         "PA_CODIGO_UNIDADE, PA_CODIGO_FUNCAO, PA_CODIGO_SUBFUNCAO, PA_CODIGO_PROGRAMA, PA_CODIGO_PA, PA_NUMERO_PA, "
         "PA_NUMERO_SUBPA, PA_CODIGO_TIPO_ORCAMENTO, PA_NOME_PA, PA_DESCRICAO_PA, PA_VALOR, PA_COMPETENCIA) VALUES "
         "('203', '027', '201900', '02', '01', '08', '244', '0004', '2', '004', '0000', 'S', 'CRAS', 'CRAS', 12.5, "
         "'052019')");
    PA203Click(ctx, t.db());
    EXPECT_EQ(arquivo("PA201905.ORC"), QByteArray("\"203\",\"027\",201900,\"02\",\"01\",\"08\",\"244\",\"0004\",\"2\","
                                                  "\"004\",\"0000\",\"S\",\"CRAS\",\"CRAS\",12.50\r\n"));
    EXPECT_EQ(registrosArquivo().at(0).somatorio, QStringLiteral("12,50"));
}

// With no credits at all the staged row is still sent. Its detail code 01 is logged as having the
// wrong length but goes into the file unchanged.
TEST_F(OrcamentoAntigo, Ep2015WritesTheStagedRowsWithoutCreditsAndLogsAShortDetailCodeFrom2019)
{
    perfil(2019, false);
    // Staged earlier in the competence with the code of the registry's detail.
    exec("INSERT INTO SIM_EP2004 (EP_TIPO_DOCUMENTO, EP_CODIGO_MUNICIPIO, EP_EXERCICIO, EP_CODIGO_ORGAO, "
         "EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, "
         "EP_NUMERO_SUBPA, EP_ELEMENTO, EP_GRUPO_FONTE, EP_ESPECIFICA_FONTE, EP_VALOR, EP_COMPETENCIA, TPENVIO) "
         "VALUES ('204', '027', '201900', '02', '01', '04', '122', '0001', '2', '001', '0000', '33903900', '1', "
         "'01', 40, '052019', 'M')");
    EP2015Click(ctx, t.db());
    EXPECT_EQ(arquivo("EP201905.ORC"), QByteArray("\"204\",\"027\",201900,\"02\",\"01\",\"04\",\"122\",\"0001\",\"2\","
                                                  "\"001\",\"0000\",\"33903900\",\"1\",\"01\",40.00\r\n"));
    EXPECT_EQ(valoresSql("SELECT OCORRENCIA3 || '|' || TABELA || '|' || RELACAO || '|' || CAMPO || '|' || ERRO || '|' || "
                         "OCORRENCIA1 || '|' || OCORRENCIA2 || '|' || LINHA FROM SIM_ERROS"),
              QStringList{QString::fromUtf8("Erro|204-Orçamento Despes|Orçamento Despesa|Fonte de Recurso|Tamanho do "
                                            "Campo diferente do especificado pelo manual do SIM|01|01 - 33903900|1")});
    EXPECT_EQ(registrosArquivo().at(0).somatorio, QStringLiteral("40,00"));
    // Stays empty because the month has no credits, although a file was written.
    EXPECT_EQ(ctx.MarcaCreditoEspecial, QString());
}

// An empty month still counts as a step. In the second half the câmara's file keeps the fixture's
// content, goes to the normal folder and is registered, whereas EP2015 saves it aside.
TEST_F(OrcamentoAntigo, Ep204WithoutCreditsOrRowsWritesNothingAndACamarasFileIsRegisteredBefore2015)
{
    perfil(2014, false);
    EP204Click(ctx, t.db());
    EXPECT_FALSE(existe("EP201405.ORC"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_EP2004"), 0);
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_EQ(ctx.PassoSim, 1);

    mes();
    ctx.TipoEntidadeSim = 2;
    EP204Click(ctx, t.db());
    EXPECT_EQ(arquivo("EP201405.ORC"), readAll(fixturePath(QStringLiteral("sim/orcamento/antiga2014/EP201405.ORC"))));
    EXPECT_EQ(registrosArquivo().size(), 1u);
}

// Takes 2015, the first year of the newer layout. There is no fixture folder for that year, so
// only the destination is checked, not the content.
TEST_F(OrcamentoAntigo, Ep2015SavesACamarasFileAside)
{
    perfil(2015, false);
    mes();
    ctx.TipoEntidadeSim = 2;
    ctx.PastaAlternativaSim = t.folder() + QStringLiteral("/aparte");
    EP2015Click(ctx, t.db());
    EXPECT_TRUE(QFile::exists(ctx.PastaAlternativaSim + QStringLiteral("/EP201505.ORC")));
    EXPECT_FALSE(existe("EP201505.ORC"));
    EXPECT_TRUE(ctx.GravouPastaAlternativa);
    EXPECT_TRUE(registrosArquivo().empty());
}

// procura() looks up a writer by button name and window and gives null when that window has none.
// All seven forms must be found for the older window.
TEST(EscritoresOrcamentoAntigo, TheSevenOlderFormsServeTheOlderWindowAndTheEarlyLayoutsOnlyIt)
{
    for (const char *b : {"DE202", "PG205", "PA203", "RE201", "RE2015", "EP204", "EP2015"})
        EXPECT_NE(EscritoresSim().procura(QString::fromLatin1(b), JanelaSimAntiga), nullptr) << b;
    // The two layouts from before 2015 must stay unknown to the per-governo window.
    for (const char *b : {"RE201", "EP204"})
        EXPECT_EQ(EscritoresSim().procura(QString::fromLatin1(b), JanelaSimPorGoverno), nullptr) << b;
}

// Goes through the run's own order and dispatch instead of calling the writers directly, once for
// each side of the 2015 border.
TEST_F(OrcamentoAntigo, TheOlderRunsOfEachEraFindEveryBudgetWriter)
{
    for (int ano : {2014, 2019}) {
        SCOPED_TRACE(ano);
        // A new database for each year, separate from the fixture's, so SIM_ERROS holds the
        // findings of one run only.
        testing_support::TempDatabase banco;
        perfil(ano, false);
        CondicoesOrdemSim c;
        c.ano = ano;
        c.tipoEntidade = 1;
        const std::vector<PassoOrdemSim> ordem = OrdemEscritoresAntiga(c);
        // The budget's steps, up to the first writer after them.
        std::vector<PassoOrdemSim> orcamento;
        // The step is copied before the test for the last button, so the EP step itself is part of
        // the list. Whichever form the year uses ends the copy, and later writers are not run.
        for (const PassoOrdemSim &p : ordem) {
            orcamento.push_back(p);
            if (p.botao == QLatin1String("EP204") || p.botao == QLatin1String("EP2015"))
                break;
        }
        ExecutaOrdemSim(ctx, banco.db(), orcamento, EscritoresSim(), JanelaSimAntiga);
        QStringList faltam;
        auto q = banco.db().query(QStringLiteral("SELECT OCORRENCIA1 FROM SIM_ERROS"));
        q.exec();
        while (q.next())
            faltam << q.text("OCORRENCIA1");
        // A button without a writer would be logged under its name in OCORRENCIA1. Findings about
        // other steps of the list do not matter here.
        for (const char *b : {"DE202", "PG205", "PA203", "RE201", "RE2015", "EP204", "EP2015"})
            EXPECT_FALSE(faltam.contains(QString::fromLatin1(b))) << b;
        // Confirms that the era's revenue form was really in the list; without this, a button
        // missing from the order would also leave no finding and pass the loop above.
        EXPECT_TRUE(BotoesDaOrdem(orcamento).contains(ano < 2015 ? QStringLiteral("RE201") : QStringLiteral("RE2015")));
    }
}
