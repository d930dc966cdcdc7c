/*
 * Runs the works' writers (OS2015Click, MO2015Click, SO2015Click and the older OS901Click) on a
 * small set of works and compares the files, the staging tables, the registrations and the
 * warnings. Obras seeds the works; Medicoes and Status derive from it and add measurements or
 * status reports that point at those same works, so a change to a works there changes the lines
 * expected in all three groups. Each writer stages its rows for ctx.Competencia and writes its
 * file from them, which is why rows inserted beforehand affect the result. The rules for the
 * works' number and the status text are also tested without a database.
 */
#include "sim/blocks/obras/ObrasSim.h"

#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "../receita/ReceitaSimFixtureTest.h"

#include <gtest/gtest.h>

namespace {

// Units 02/01 of governo 1 and 03/01 of governo 2 (the revenue fixture's).
// Works 7: begun in February, marked for May, SIM number 12, with engineer
// and contractor; 8: begun in May, no contractor, engineer missing; 9: begun
// in May in the unit of governo 2, SIM number 55; 10: begun in April.
class Obras : public ReceitaSimTeste {
protected:
    Obras()
    {
        ctx.FoneEntidadeSim = QStringLiteral("(85) 98888-7777");
        exec("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (23, 'CE')");
        // The name is longer than the field: the file keeps its first 30 characters, "Santa
        // Quiteria do Norte Grande", and drops " Sul".
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) "
             "VALUES (2304400, 23, 'Santa Quiteria do Norte Grande Sul')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESINSCCREA) "
             "VALUES (20, 'Engenheiro Responsavel', '11122233344', '060123456')");
        // The contractor's values exercise the formatting. Registration 1234 is filled with zeros
        // to nine digits, 000001234, and the phone of 13 digits is cut to its first 11,
        // 85322211119.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCNPJ, PESINSCCREA, PESTELEFONE, PESENDERECO, PESCEP, PESCIDADE, "
             "PESUF) VALUES (21, 'Construtora Boa Obra Ltda', '12345678000199', '1234', '8532221111999', 'Rua A, 10', "
             "'60000000', '2304400', 'CE')");
        obra(7, "2023-02-10", "02");
        // OBRDATASIM is what brings this works of February into May. The number '12' differs from
        // code 7, so the expected lines show which of the two was used.
        exec("UPDATE OBRAS SET OBRDATASIM = '2023-05-01', OBRNUMEROSIM = '12', OBREXECUCAO = 'E', "
             "OBRFINAL = '2023-12-20', OBRVALOR = 1234.5, OBRCREA = 'CE2023001', OBRRESPONSAVEL = 20, "
             "OBRINICIORESPONSAVEL = '2023-02-01', OBREMPRESA = 21, OBRCLASSIFICACAO = '1', OBRTOMBOTERRENO = 'T1', "
             "OBRTOMBOCONSTRUCAO = 'C1', OBRNUMEROLICENCA = 'L99', OBRORGAOLICENCA = 'SEMACE', "
             "OBRCEI = '123456789012' WHERE OBRCOD = 7");
        // The quotes and the exclamation mark do not reach the file, where the text reads
        // Pavimentação da Rua B. A quote left inside would break a field that is itself delimited
        // by quotes.
        t.db().exec(QStringLiteral("UPDATE OBRAS SET OBRDESCRICAO = :D WHERE OBRCOD = 7"),
                    {{"D", QStringLiteral("Pavimentação da Rua \"B\"!")}});
        obra(8, "2023-05-03", "02");
        // Everything here is a gap or an oddity: a type with a leading blank, contractor 0 and an
        // engineer, 99, who has no row in PESSOA. The works must still be sent, with those columns
        // empty.
        exec("UPDATE OBRAS SET OBRTIPO = ' 2', OBREXECUCAO = 'I', OBREMPRESA = 0, OBRRESPONSAVEL = 99, "
             "OBRDESCRICAO = 'Escola' WHERE OBRCOD = 8");
        obra(9, "2023-05-04", "03");
        // Works 9 also begins in May, so its unit, 03 of governo 2, is what keeps it out of
        // governo 1's file.
        exec("UPDATE OBRAS SET OBRNUMEROSIM = '55', OBRDESCRICAO = 'Camara' WHERE OBRCOD = 9");
        // Begun in April and not marked for another month, works 10 belongs to no file these tests
        // produce.
        obra(10, "2023-04-01", "02");
    }

    // Leaves OBRNUMEROSIM, OBRDATASIM and the people NULL unless a later UPDATE fills them, so
    // works 8 and 10 also cover the missing number and mark.
    void obra(int cod, const char *inicio, const char *orgao)
    {
        t.db().exec(QStringLiteral("INSERT INTO OBRAS (OBRCOD, OBRORGAO, OBRUNIDADE, OBRINICIO, OBRTIPO) "
                                   "VALUES (:C, :O, '01', :I, '1')"),
                    {{"C", cod}, {"O", orgao}, {"I", inicio}});
    }
};

// Every field of works 7 is filled except the licence date, which leaves as an unquoted 0. The
// value 1234.5 gains its second decimal place, and the exercise 2023 is followed by 00.
const QByteArray kObra7 =
    "\"901\",\"027\",20230210,\"1\",\"0012\",202300,\"02\",\"01\",\"Pavimenta\xe7\xe3o da Rua B\",\"1\",\"E\","
    "20231220,1234.50,\"CE2023001\",\"060123456\",\"Engenheiro Responsavel\",\"11122233344\",20230201,"
    "\"12345678000199\",\"Construtora Boa Obra Ltda\",\"000001234\",\"85322211119\",\"Rua A, 10\",\"60000000\","
    "\"Santa Quiteria do Norte Grande\",\"CE\",\"T1\",\"C1\",\"L99\",\"SEMACE\",0,\"123456789012\"\r\n";
const QByteArray kObra8 =
    "\"901\",\"027\",20230503,\"2\",\"0008\",202300,\"02\",\"01\",\"Escola\",\"\",\"D\",0,0.00,\"\",\"\",\"\",\"\",0,"
    "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",0,\"\"\r\n";

TEST_F(Obras, PorGovernoIniciadasOuMarcadasNoMesDasUnidadesDoGoverno)
{
    OS2015Click(ctx, t.db());

    // Works 7 enters by its mark and works 8 by its start date; 9 is of the other governo and 10
    // of another month.
    EXPECT_EQ(arquivo("OS202305.OSE"), kObra7 + kObra8);
    EXPECT_EQ(registros(), (std::vector<Registro>{{"901", "OS202305.OSE",
                                                   QString::fromUtf8("OBRAS E SERVIÇOS DE ENGENHARIA"), "O", "1", "2",
                                                   "", "", "", "", "1"}}));
    EXPECT_TRUE(achados().empty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_OS901 WHERE OS_COMPETENCIA = '052023' AND GOVERNO = 1 AND "
                    "OS_NUMERO IN ('0012', '0008')"),
              2);
    // Staged as read: the type with its blank; the contractor's columns empty.
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT OS_TIPO FROM SIM_OS901 WHERE OS_NUMERO = '0008'")).toString(),
              QStringLiteral(" 2"));
    // COALESCE accepts NULL as well as an empty text, since either one gives "" in the file.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_OS901 WHERE OS_NUMERO = '0008' AND COALESCE(OS_CNPJ_EMPRESA, '') = '' "
                    "AND COALESCE(OS_UF_EMPRESA, '') = '' AND COALESCE(OS_REGISTRO_EMPRESA, '') = ''"),
              1);
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(Obras, MarcadaParaMaioLidaEmFevereiroEEmMaio)
{
    // February takes works 7 by its start date and May by its mark. The competence is part of what
    // makes a staged row unique, so the second run adds a row and does not find the first one in
    // its way.
    ctx.Competencia = QStringLiteral("022023");
    OS2015Click(ctx, t.db());
    ctx.Competencia = QStringLiteral("052023");
    OS2015Click(ctx, t.db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_OS901 WHERE OS_NUMERO = '0012'"), 2);
    // Works 9 is looked for under its code and under its SIM number, so it cannot slip in under
    // either.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_OS901 WHERE OS_NUMERO IN ('0009', '0055', '0010')"), 0);
    EXPECT_TRUE(existe(QStringLiteral("OS202302.OSE")));
}

TEST_F(Obras, MesSemObrasNaoGeraArquivoNemRegistro)
{
    ctx.Competencia = QStringLiteral("062023");
    OS2015Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("OS202306.OSE")));
    EXPECT_TRUE(registros().empty());
    // The counter moves on even without a file, as it does when there is one.
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(Obras, JaGravadaNaCompetenciaAvisaELeODoBanco)
{
    // The row stands for works 7 already staged in this competence, but with another description,
    // another value and most columns NULL, so the file shows whether it was overwritten.
    exec("INSERT INTO SIM_OS901 (OS_TIPO_DOCUMENTO, OS_CODIGO_MUNICIPIO, OS_DATA_INICIO, OS_TIPO, OS_NUMERO, "
         "OS_EXERCICIO, OS_CODIGO_ORGAO, OS_CODIGO_UNIDADE, OS_DESCRICAO, OS_TIPO_EXECUCAO, OS_DATA_FIM, "
         "OS_VALOR_TOTAL, OS_INICIO_RESPONSABILIDADE, OS_DATA_LICENCA, OS_COMPETENCIA, GOVERNO) VALUES ('901', '027', "
         "20230210, '1', '0012', 202300, '02', '01', 'Antiga', 'E', 0, 10, 0, 0, '052023', 1)");
    OS2015Click(ctx, t.db());
    // The warning names the works by its code, 0007, although the staged row is found under the
    // SIM number 0012.
    EXPECT_EQ(achados(), (std::vector<Achado>{{"Aviso", "901-Obras", "Obras", "",
                                               QString::fromUtf8("Registro já Existe no Banco"), "0007", "0007", 2}}));
    // The line carries "Antiga" and 10.00 from the table, not the works' own description and
    // 1234.50: a row already there is kept and sent as it stands. Works 8 follows as usual, so the
    // warning does not stop the run.
    EXPECT_EQ(arquivo("OS202305.OSE"),
              QByteArray("\"901\",\"027\",20230210,\"1\",\"0012\",202300,\"02\",\"01\",\"Antiga\",\"\",\"E\",0,10.00,"
                         "\"\",\"\",\"\",\"\",0,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",0,\"\"\r\n")
                  + kObra8);
}

TEST_F(Obras, JanelaAntigaSoIniciadasNoMesComOCodigo)
{
    ctx.PorGoverno = false;
    // This writer looks at the start date and nothing else: works 7, marked for May, is absent,
    // and works 9 appears although its unit is of governo 2.
    OS901Click(ctx, t.db());

    // The number is the code here, so works 9 is 0009 and not 0055. The lines are shorter than
    // those of OS2015: no classification before the execution, and nothing after the contractor's
    // state.
    EXPECT_EQ(arquivo("OS202305.OSE"),
              QByteArray("\"901\",\"027\",20230503,\"2\",\"0008\",202300,\"02\",\"01\",\"Escola\",\"D\",0,0.00,\"\","
                         "\"\",\"\",\"\",0,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                         "\"901\",\"027\",20230504,\"1\",\"0009\",202300,\"03\",\"01\",\"Camara\",\"D\",0,0.00,\"\","
                         "\"\",\"\",\"\",0,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"901", "OS202305.OSE",
                                                   QString::fromUtf8("OBRAS E SERVIÇOS DE ENGENHARIA"), "B", "23", "2",
                                                   "", "", "", "", ""}}));
    // The columns this window does not fill stay NULL, the governo among them.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_OS901 WHERE GOVERNO IS NULL AND OS_CLAS_BEM IS NULL"), 2);
}

TEST_F(Obras, JanelaAntigaJaGravadaAvisaNaLinhaDoContador)
{
    ctx.PorGoverno = false;
    // Number and competence are enough to make the row count as already staged; no governo is
    // given, since this window stores none.
    exec("INSERT INTO SIM_OS901 (OS_NUMERO, OS_COMPETENCIA) VALUES ('0009', '052023')");
    OS901Click(ctx, t.db());
    // Works 8 is read first and staged without a finding, so the warning for works 9 carries the
    // count of the second works, 102.
    EXPECT_EQ(achados(), (std::vector<Achado>{{"Aviso", "901-Obras", "Obras", "",
                                               QString::fromUtf8("Registro já Existe no Banco"), "0009", "0009", 102}}));
}

// One row of the table below: the rule, the SIM number as the database might return it, and the
// number expected for a works whose code is 7.
struct CasoNumero {
    RegraNumeroObraSim regra;
    QVariant numeroSim;
    const char *esperado;
};

TEST(NumeroObra, PelaRegra)
{
    const QVariant nulo;
    // The two rules part ways at '0'. NumeroSim treats it as no number and falls back to the code,
    // 0007, while NumeroSimSeHouver accepts it and gives 0000. NULL falls back to the code under
    // both, and Codigo ignores even a valid 12. Results are filled with zeros to four digits.
    for (const CasoNumero &caso : std::vector<CasoNumero>{
             {RegraNumeroObraSim::NumeroSim, QStringLiteral("12"), "0012"},
             {RegraNumeroObraSim::NumeroSim, nulo, "0007"},
             {RegraNumeroObraSim::NumeroSim, QString(), "0007"},
             {RegraNumeroObraSim::NumeroSim, QStringLiteral("0"), "0007"},
             {RegraNumeroObraSim::NumeroSimSeHouver, QStringLiteral("12"), "0012"},
             {RegraNumeroObraSim::NumeroSimSeHouver, QStringLiteral("0"), "0000"},
             {RegraNumeroObraSim::NumeroSimSeHouver, nulo, "0007"},
             {RegraNumeroObraSim::Codigo, QStringLiteral("12"), "0007"},
         })
        EXPECT_EQ(NumeroObraSim(caso.regra, 7, caso.numeroSim), QString::fromLatin1(caso.esperado))
            << caso.numeroSim.toString().toStdString();
}

TEST(StatusObra, TextoDoStatus)
{
    EXPECT_EQ(TextoStatusObraSim("1"), QString::fromUtf8("Obra Não Iniciada"));
    EXPECT_EQ(TextoStatusObraSim("2"), QString::fromUtf8("Obra Em andamento"));
    EXPECT_EQ(TextoStatusObraSim("3"), QString::fromUtf8("Obra Paralisada"));
    EXPECT_EQ(TextoStatusObraSim("4"), QString::fromUtf8("Obra Concluída"));
    // Outside 1 to 4 there is no text. Qt compares a null QString and an empty one as equal, so
    // these two lines accept either.
    EXPECT_EQ(TextoStatusObraSim("5"), QString());
    EXPECT_EQ(TextoStatusObraSim(""), QString());
}

// Measurements of May: 1 of works 7 with its commitment; 2 whose commitment is
// missing; 3 of the works of governo 2; 4 of April.
class Medicoes : public Obras {
protected:
    // The constructor of Obras has already run, so works 7 and 9 exist when the measurements refer
    // to them.
    Medicoes()
    {
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) "
             "VALUES (22, 'Maria Aparecida dos Santos Nascimento Albuquerque X', '55566677788')");
        // The blanks around the number are there to be trimmed: the staged row keeps ' 0001 ' and
        // the file shows "0001".
        exec("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA) "
             "VALUES (500, ' 0001 ', '02', '01', '2023-03-01')");
        medicao(1, 7, 500, "2023-05-15");
        // Commitment 999 does not exist, and the measurement is left out altogether, not sent with
        // empty commitment fields.
        medicao(2, 7, 999, "2023-05-16");
        // The commitment is a valid one of unit 02/01, so what excludes this measurement is the
        // unit of works 9.
        medicao(3, 9, 500, "2023-05-17");
        medicao(4, 7, 500, "2023-04-17");
    }
    // The person for the company is 22 and the engineer 20 in every measurement; the manual number
    // is the code with a zero in front, "01" for code 1.
    void medicao(int cod, int obra, int empenho, const char *data)
    {
        t.db().exec(QStringLiteral("INSERT INTO OBRASMEDICAO (OMECOD, OMEOBRA, OMEEMPENHO, OMEDATA, OMENUMEROMANUAL, "
                                   "OMEVALOR, OMERESPEMPRESA, OMEENGENHEIRO, OMEART) "
                                   "VALUES (:C, :O, :E, :D, :N, 1234.5, 22, 20, 'ART123')"),
                    {{"C", cod}, {"O", obra}, {"E", empenho}, {"D", data}, {"N", QStringLiteral("0%1").arg(cod)}});
    }
};

TEST_F(Medicoes, MedicoesDoMesComEmpenho)
{
    MO2015Click(ctx, t.db());

    // The line joins four sources: the commitment (date and trimmed number), the works (start,
    // type, SIM number, execution), the measurement and the people. The long name is cut to 40
    // characters and ends in "Al". The quoted 20230201 is the works' OBRINICIORESPONSAVEL.
    EXPECT_EQ(arquivo("MO202305.OSE"),
              QByteArray("\"902\",\"027\",202300,\"02\",\"01\",20230301,\"0001\",20230210,\"1\",\"0012\",\"01\","
                         "1234.50,20230515,\"55566677788\",\"Maria Aparecida dos Santos Nascimento Al\","
                         "\"11122233344\",\"Engenheiro Responsavel\",\"E\",\"11122233344\",\"20230201\",\"ART123\","
                         "202305\r\n"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"902", "MO202305.OSE", QString::fromUtf8("MEDIÇÕES DE OBRAS"), "O",
                                                   "12", "1", "", "", "", "", "1"}}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_MO902 WHERE MO_COMPETENCIA = '052023' AND GOVERNO = 1 AND "
                    "MO_NUMERO = '0012' AND MO_MEDICAO = '01' AND TPENVIO = 'M' AND MO_EMPENHO = ' 0001 '"),
              1);
    // No filter on this count: the measurements without commitment, of the other governo and of
    // April were not even staged.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_MO902"), 1);
}

TEST_F(Medicoes, JaGravadaAvisa)
{
    // The key compared is works number, measurement number, competence and governo, so the row
    // needs no other column to collide with measurement 1.
    exec("INSERT INTO SIM_MO902 (MO_NUMERO, MO_MEDICAO, MO_COMPETENCIA, GOVERNO) VALUES ('0012', '01', '052023', 1)");
    MO2015Click(ctx, t.db());
    EXPECT_EQ(achados(), (std::vector<Achado>{{"Aviso", QString::fromUtf8("902-Medições de Obra"), "Obras", "",
                                               QString::fromUtf8("Registro já Existe no Banco"), "0007", "0007", 101}}));
}

TEST_F(Medicoes, MesSemMedicoesNaoGeraArquivo)
{
    ctx.Competencia = QStringLiteral("062023");
    MO2015Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("MO202306.OSE")));
    EXPECT_TRUE(registros().empty());
}

// Status reports of May: 1 of works 7, status 3 without observation, a phone
// with brackets; 2 of works 8, status 5, a phone without digits and a
// conclusion date; 3 of works 7, a long observation, a long name and a
// short phone; 4 of the works of governo 2.
class Status : public Obras {
protected:
    Status()
    {
        // The values test trimming and cutting: the CPF loses its leading blank, the phone is cut
        // to 11 characters with its brackets kept, "(85) 3222-1", and the e-mail to 30, ending in
        // "prefeitura.c".
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMAIL) VALUES "
             "(23, 'Fiscal Um', ' 9998887776', '(85) 3222-1111', 'responsavel.obras@prefeitura.ce.gov.br')");
        // A phone without a single digit gives way to the entity's, set in Obras as (85)
        // 98888-7777 and sent as 85988887777.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE) VALUES (24, 'Fiscal Dois', '1', 'sem fone')");
        // The short phone is kept and filled with zeros on the left to 11 digits: 12345 becomes
        // 00000012345.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE) VALUES "
             "(25, 'Maria Aparecida dos Santos Nascimento Albuquerque X', '2', '12345')");
        status(1, 7, "2023-05-10", "3", 23);
        exec("UPDATE OBRASSTATUS SET OBSTOMBO = 'TB1' WHERE OSTCOD = 1");
        status(2, 8, "2023-05-20", "5", 24);
        exec("UPDATE OBRASSTATUS SET OSTDATACONCLUSAO = '2023-05-20', OSTTIPOCONCLUSAO = '2' WHERE OSTCOD = 2");
        status(3, 7, "2023-05-25", "4", 25);
        // The observation has 200 characters, "Obs " and 196 letters; the file keeps 155 of them,
        // hence the 151 letters in the expected line.
        t.db().exec(QStringLiteral("UPDATE OBRASSTATUS SET OSTOBSERVACAO = :O WHERE OSTCOD = 3"),
                    {{"O", QStringLiteral("Obs ") + QString(196, u'a')}});
        // Dated within May like the others, this report is excluded through the unit of works 9.
        status(4, 9, "2023-05-25", "1", 23);
    }
    void status(int cod, int obra, const char *data, const char *situacao, int responsavel)
    {
        t.db().exec(QStringLiteral("INSERT INTO OBRASSTATUS (OSTCOD, OSTOBRA, OSTDATA, OSTSTATUS, OSTRESPONSAVEL) "
                                   "VALUES (:C, :O, :D, :S, :R)"),
                    {{"C", cod}, {"O", obra}, {"D", data}, {"S", situacao}, {"R", responsavel}});
    }
};

TEST_F(Status, RelatoriosDoMesDoGoverno)
{
    SO2015Click(ctx, t.db());

    // The first report has no observation and takes the text of status 3. The second has status 5,
    // which has no text, so the field is empty, and it alone carries a conclusion date and type.
    // In the third the report's own observation wins over the text of status 4.
    EXPECT_EQ(arquivo("SO202305.OSE"),
              QByteArray("\"903\",\"027\",20230210,\"1\",\"0012\",20230510,3,\"9998887776\",\"Fiscal Um\","
                         "\"(85) 3222-1\",\"responsavel.obras@prefeitura.c\",\"Obra Paralisada\",0,0,\"TB1\"\r\n"
                         "\"903\",\"027\",20230503,\"2\",\"0008\",20230520,5,\"1\",\"Fiscal Dois\",\"85988887777\","
                         "\"\",\"\",20230520,2,\"\"\r\n"
                         "\"903\",\"027\",20230210,\"1\",\"0012\",20230525,4,\"2\","
                         "\"Maria Aparecida dos Santos Nascimento Al\",\"00000012345\",\"\",\"Obs ")
                  + QByteArray(151, 'a') + QByteArray("\",0,0,\"\"\r\n"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"903", "SO202305.OSE",
                                                   QString::fromUtf8("OBRAS E SERVIÇOS DE ENGENHARIA"), "O", "13", "3",
                                                   "", "", "", "", "1"}}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_SO903 WHERE SO_COMPETENCIA = '052023' AND GOVERNO = 1 AND "
                    "TPENVIO = 'M'"),
              3);
}

TEST_F(Status, CorrigidoEntreDuasExecucoesFicaSoOCorrigido)
{
    // A row of no governo is not the writer's to clear.
    exec("INSERT INTO SIM_SO903 (SO_NUMERO, SO_DATA_INFORM, SO_COMPETENCIA) VALUES ('0099', 20230501, '052023')");
    SO2015Click(ctx, t.db());
    // Moving the date matters: the second run must remove the row staged for 10 May, not just add
    // the one for 11 May.
    exec("UPDATE OBRASSTATUS SET OSTSTATUS = '2', OSTDATA = '2023-05-11' WHERE OSTCOD = 1");
    SO2015Click(ctx, t.db());
    EXPECT_TRUE(achados().empty());
    // Works 7 has two reports in the month, of 11 and 25 May, so two is the right count and a
    // third would be the stale one.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_SO903 WHERE SO_NUMERO = '0012' AND GOVERNO = 1"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_SO903 WHERE SO_DATA_INFORM = 20230510"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_SO903 WHERE GOVERNO IS NULL"), 1);
    const QByteArray so = arquivo("SO202305.OSE");
    EXPECT_TRUE(so.startsWith("\"903\",\"027\",20230210,\"1\",\"0012\",20230511,2,")) << so.constData();
    EXPECT_EQ(so.count("\r\n"), 3);
}

TEST_F(Status, NumeroDoSimNasTresLinhas)
{
    // Status brings no measurements, so one is added here to give MO2015 a line to write.
    exec("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA) "
         "VALUES (500, '1', '02', '01', '2023-03-01')");
    exec("INSERT INTO OBRASMEDICAO (OMECOD, OMEOBRA, OMEEMPENHO, OMEDATA, OMENUMEROMANUAL) "
         "VALUES (1, 7, 500, '2023-05-15', '1')");
    // All three writers must give works 7 the same number, 0012, or its measurements and reports
    // would refer to a works the first file does not contain.
    OS2015Click(ctx, t.db());
    MO2015Click(ctx, t.db());
    SO2015Click(ctx, t.db());
    for (const char *nome : {"OS202305.OSE", "MO202305.OSE", "SO202305.OSE"})
        EXPECT_TRUE(arquivo(nome).contains("\"0012\"")) << nome;
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_MO902 WHERE MO_NUMERO = '0012'"), 1);
}

// Works 9 of governo 2 numbered 12 for the SIM like works 7 of governo 1,
// each with a measurement numbered 01 and a status report of the same day:
// each governo's month stages and sends its own, without a finding.
TEST_F(Obras, DoisGovernosComOMesmoNumeroDeObraNoMes)
{
    exec("UPDATE OBRAS SET OBRNUMEROSIM = '12' WHERE OBRCOD = 9");
    // Both commitments have the number '1' and the same date; the orgao tells them apart, as it
    // does their works.
    exec("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA) "
         "VALUES (500, '1', '02', '01', '2023-03-01')");
    exec("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA) "
         "VALUES (501, '1', '03', '01', '2023-03-01')");
    exec("INSERT INTO OBRASMEDICAO (OMECOD, OMEOBRA, OMEEMPENHO, OMEDATA, OMENUMEROMANUAL) "
         "VALUES (1, 7, 500, '2023-05-15', '01')");
    exec("INSERT INTO OBRASMEDICAO (OMECOD, OMEOBRA, OMEEMPENHO, OMEDATA, OMENUMEROMANUAL) "
         "VALUES (2, 9, 501, '2023-05-15', '01')");
    exec("INSERT INTO OBRASSTATUS (OSTCOD, OSTOBRA, OSTDATA, OSTSTATUS) VALUES (1, 7, '2023-05-25', '2')");
    exec("INSERT INTO OBRASSTATUS (OSTCOD, OSTOBRA, OSTDATA, OSTSTATUS) VALUES (2, 9, '2023-05-25', '2')");
    // The base folder is kept aside because ctx.PastaSaida is rewritten on each turn; appending to
    // the current value would give "12" on the second.
    const QString pasta = ctx.PastaSaida;
    for (int governo : {1, 2}) {
        ctx.GovernoAtual = governo;
        ctx.TipoGovernoSim = governo;
        // The file names depend on the month and not on the governo, so with a shared folder the
        // second turn would write to the same names as the first.
        ctx.PastaSaida = pasta + QString::number(governo);
        QDir().mkpath(ctx.PastaSaida);
        OS2015Click(ctx, t.db());
        MO2015Click(ctx, t.db());
        SO2015Click(ctx, t.db());
    }
    // A check for existing rows that ignored the governo would warn in the second turn, since
    // number, measurement and day are all the same.
    EXPECT_TRUE(achados().empty());
    // Each text is a table together with its WHERE column, and the query below adds the comparison
    // with '0012'. Two distinct governos mean that both runs left their rows.
    for (const char *tabela : {"SIM_OS901 WHERE OS_NUMERO", "SIM_MO902 WHERE MO_NUMERO", "SIM_SO903 WHERE SO_NUMERO"})
        EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT COUNT(DISTINCT GOVERNO) FROM %1 = '0012'")
                                    .arg(QString::fromLatin1(tabela))).toInt(),
                  2)
            << tabela;
    // Governo 2's files hold its works alone, under the number both share.
    ctx.PastaSaida = pasta + QStringLiteral("2");
    EXPECT_EQ(arquivo("OS202305.OSE").count("\r\n"), 1);
    EXPECT_TRUE(arquivo("OS202305.OSE").contains("20230504,\"1\",\"0012\",202300,\"03\",\"01\",\"Camara\""));
    EXPECT_EQ(arquivo("MO202305.OSE").count("\r\n"), 1);
    EXPECT_TRUE(arquivo("MO202305.OSE").startsWith("\"902\",\"027\",202300,\"03\",\"01\","));
    EXPECT_EQ(arquivo("SO202305.OSE").count("\r\n"), 1);
    EXPECT_TRUE(arquivo("SO202305.OSE").startsWith("\"903\",\"027\",20230504,\"1\",\"0012\",20230525,"));
}

// The older window stores no governo: a row staged twice is still refused.
TEST_F(Obras, JanelaAntigaSemGovernoRecusaOMesmoNumeroDuasVezes)
{
    exec("INSERT INTO SIM_OS901 (OS_NUMERO, OS_COMPETENCIA) VALUES ('0009', '052023')");
    // The refusal has to hold although GOVERNO is NULL in both rows, so the key must treat a
    // missing governo as a value like any other.
    EXPECT_ANY_THROW(exec("INSERT INTO SIM_OS901 (OS_NUMERO, OS_COMPETENCIA) VALUES ('0009', '052023')"));
    // The same number and competence under governo 2 is another key and is accepted, which makes
    // two rows with the first one.
    exec("INSERT INTO SIM_OS901 (OS_NUMERO, OS_COMPETENCIA, GOVERNO) VALUES ('0009', '052023', 2)");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_OS901"), 2);
}

TEST(EscritoresObras, RegistradosPeloNomeDoBotaoENaOrdemPorGoverno)
{
    CondicoesOrdemSim c;
    c.tipoEntidade = 1;
    c.tipoGoverno = 1;
    // The order is built from the conditions of a governo; what the loop needs from it is just the
    // names of the writers.
    const QStringList botoes = BotoesDaOrdem(OrdemEscritoresSiafic(c));
    for (const char *nome : {"OS2015", "MO2015", "SO2015"}) {
        EXPECT_TRUE(botoes.contains(QString::fromLatin1(nome))) << nome;
        // Called with the name alone, procura uses its default window, unlike the lookup that
        // names JanelaSimAntiga. A name in the order but unknown to the registry would leave
        // nothing to call.
        EXPECT_NE(EscritoresSim().procura(QString::fromLatin1(nome)), nullptr) << nome;
    }
    // OS901 is checked in the registry alone; nothing is asserted about its place in this order.
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("OS901")), nullptr);
}

} // namespace
