/*
 * Exercises PS2018Click, which turns the amendments signed in the competence on partnership
 * contracts into the PS file, rows of SIM_PS537 and findings in SIM_ERROS. The fixture seeds
 * units, persons, tenders, contracts and amendments, and the tests vary the window, the month or
 * what the database accepts. The refusal test depends on its order of runs, since rows staged by
 * one run remain for the next. Instrument types and refusal messages are also checked without a
 * database.
 */
#include "sim/blocks/licitacao/ParceriasSim.h"

#include "platform/Database.h"
#include "LicitacaoSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Partnership contracts of May 2023, governo 1 (unit 0201):
//  90 "T-1" (type 4, tender of modality 0): its base amendment (long object,
//     director's name with blanks, the amendment's own manager) and a second
//     one whose manager is no person (the contract's manager instead), a third
//     signed in June;
//  91 "T-2" (type 5, no tender); 92 "T-3" (type 6, an organisation without
//     director, no manager, tender of modality 7); 93 "T-7" (type 7);
//  94 a contract of type 3; 96 a partnership of a unit of governo 2.
class Parcerias : public LicitacaoTeste {
protected:
    Parcerias()
    {
        // UNDSIMINDIVIDUAL ties a unit to its governo: contracts of 0201 count for governo 1, the
        // one of 0401 for governo 2.
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDSIMINDIVIDUAL) VALUES "
             "('02', '01', '0201', 1)");
        exec("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDSIMINDIVIDUAL) VALUES "
             "('04', '01', '0401', 2)");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (70, 'Gestor', '70707070707')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (71, 'Gestora', '71717171717')");
        // The run of blanks pushes Silva beyond the cut of the director's name, so the file shows
        // Maria das Dores alone.
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCNPJ, PESCPFREPRESENTANTE, PESREPRESENTANTE) VALUES "
             "(95, 'Associação', '95959595000195', '95959595959', "
             "'Maria das Dores                              Silva')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCNPJ) VALUES (96, 'Instituto', '96969696000196')");
        // The number is expected trimmed in the file, as P-01/2023. Modality 0 comes out as D and
        // 7 as I; a contract without a tender gets date 0, an empty number and C.
        exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE) VALUES "
             "(1, ' P-01/2023 ', '2023-04-15', '0')");
        exec("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATAAUTUACAO, LICMODALIDADE) VALUES "
             "(2, 'P-02', '2023-04-16', '7')");
        // T-2 is dated April and still belongs to May, because the signature of its amendment
        // decides the month, not the contract's date.
        for (const char *c : {"(90, 'T-1', '2023-05-01', '02', '01', 4, 70, 95, 1)",
                              "(91, 'T-2', '2023-04-01', '02', '01', 5, 70, 95, NULL)",
                              "(92, 'T-3', '2023-05-02', '02', '01', 6, NULL, 96, 2)",
                              "(93, 'T-7', '2023-05-03', '02', '01', 7, 70, 95, NULL)",
                              "(94, 'C-3', '2023-05-04', '02', '01', 3, 70, 95, NULL)",
                              "(96, 'G-2', '2023-05-05', '04', '01', 4, 70, 95, NULL)"})
            exec((QByteArray("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRDATA, CTRORGAO, CTRUNIDADE, CTRTIPO, "
                             "CTRGESTOR, CTRPESSOA, CTRLICITACAO) VALUES ")
                  + c)
                     .constData());
        // 300 characters, of which the file keeps 255: the 7 of the first word with its blank, and
        // 248 times x.
        const QByteArray objeto = "Objeto " + QByteArray(293, 'x');
        // The plain literals are wrapped in QByteArray because a braced list in a range-for needs
        // a single element type. Manager 99 has no row in PESSOA, so amendment 21 falls back to
        // the contract's manager 70, as does 22 with a null one. The null start and end dates of
        // 23 are written as 0.
        for (const QByteArray &a :
             {"(20, 90, 0, '2023-05-05', '2023-05-05', '2024-05-04', '" + objeto + "', 'Interesse público', 25000, 71)",
              QByteArray("(21, 90, 1, '2023-05-20', '2023-05-20', '2024-12-31', 'Aditivo', 'Prazo', 0, 99)"),
              QByteArray("(25, 90, 2, '2023-06-01', '2023-06-01', '2025-12-31', 'Junho', 'Prazo', 0, 71)"),
              QByteArray("(22, 91, 0, '2023-05-06', '2023-05-06', '2023-12-31', 'Oficinas', 'Cultura', 1500.5, NULL)"),
              QByteArray("(23, 92, 0, '2023-05-07', NULL, NULL, 'Plano', 'Just', 10, NULL)"),
              QByteArray("(24, 93, 0, '2023-05-08', NULL, NULL, 'Outro', 'Tipo', 1, NULL)"),
              QByteArray("(26, 94, 0, '2023-05-09', NULL, NULL, 'Contrato', 'Comum', 1, NULL)"),
              QByteArray("(27, 96, 0, '2023-05-10', NULL, NULL, 'Governo', 'Dois', 1, NULL)")})
            exec("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCASSINATURA, ADCINICIO, ADCFINAL, "
                 "ADCOBJETO, ADCJUSTIFICATIVA, ADCVALOR, ADCGESTOR) VALUES "
                 + a);
    }

    // Ordering by line and then message gives several findings of one amendment a fixed order.
    // COALESCE keeps a null column from turning the whole text null.
    QStringList achados()
    {
        return valoresSql("SELECT OCORRENCIA3 || '|' || TABELA || '|' || RELACAO || '|' || COALESCE(CAMPO, '') || '|' "
                          "|| ERRO || '|' || COALESCE(OCORRENCIA1, '') || '|' || COALESCE(OCORRENCIA2, '') || '|' || "
                          "LINHA FROM SIM_ERROS ORDER BY LINHA, ERRO");
    }
};

} // namespace

// Of eight amendments four are written: the June one, the type 3 contract and the unit of governo
// 2 drop out without a finding, and T-7 is refused. LINHA is 100 plus the position among those
// taken: T-1 has 101 and 102, T-2 103, T-3 104, T-7 105. The three findings of T-3 do not keep it
// out of the file.
TEST_F(Parcerias, PerGovernoAmendmentsOfThePartnershipContracts)
{
    ctx.PassoSim = 0;
    PS2018Click(ctx, t.db());
    // The file is Latin-1, so the accented u is the byte FA. The literal is split after it because
    // the b that follows is a hex digit and would be read as part of the escape.
    EXPECT_EQ(arquivo("PS202305.OSC"),
              "\"537\",\"027\",20230501,\"T-1\",\"TC\",20230505,20240504,\"Objeto " + QByteArray(248, 'x')
                  + "\",\"Interesse p\xfa" "blico\",25000.00,\"95959595959\",\"Maria das Dores\",\"71717171717\","
                    "\"Gestora\",20230415,\"P-01/2023\",\"D\",\"95959595000195\",202305\r\n"
                    "\"537\",\"027\",20230501,\"T-1\",\"TC\",20230520,20241231,\"Aditivo\",\"Prazo\",0.00,"
                    "\"95959595959\",\"Maria das Dores\",\"70707070707\",\"Gestor\",20230415,\"P-01/2023\",\"D\","
                    "\"95959595000195\",202305\r\n"
                    "\"537\",\"027\",20230401,\"T-2\",\"TF\",20230506,20231231,\"Oficinas\",\"Cultura\",1500.50,"
                    "\"95959595959\",\"Maria das Dores\",\"70707070707\",\"Gestor\",0,\"\",\"C\",\"95959595000195\","
                    "202305\r\n"
                    "\"537\",\"027\",20230502,\"T-3\",\"AC\",0,0,\"Plano\",\"Just\",10.00,\"\",\"\",\"\",\"\","
                    "20230416,\"P-02\",\"I\",\"96969696000196\",202305\r\n");
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{{"537", "PS202305.OSC", "PARCERIAS", "O", "8", "4", "", "1"}}));
    EXPECT_EQ(ctx.PassoSim, 1);
    // The findings before the insert, and the instrument without type refused.
    EXPECT_EQ(achados(),
              (QStringList{"Erro|Pessoas|Contratos|Representante|Falta Informar o CPF do Representante no Cadastro de "
                           "Pessoas|96|T-3|104",
                           "Erro|Pessoas|Contratos|Gestor|Falta Informar os Dados do Gestor do Contrato|T-3|T-3|104",
                           "Erro|Pessoas|Contratos|Representante|Falta Informar os Dados do Representante no Cadastro "
                           "de Pessoas|96|T-3|104",
                           "Erro|537-Parcerias|Parcerias||Verifique o Tipo de parceria|T-7|70707070707-Gestor|105"}));
    // Stored as cut, not trimmed.
    EXPECT_EQ(coluna("SELECT '[' || PS_NOME_DIR_OSC || ']/' || CHAR_LENGTH(PS_OBJETO) || '/' || TPENVIO || '/' || "
                     "GOVERNO || '/' || PS_COMPETENCIA FROM SIM_PS537 WHERE PS_NUM_INTRUMENTO = 'T-2'"),
              QStringList{"[Maria das Dores                         ]/8/M/1/052023"});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_PS537"), 4);
}

// The fifth line is that of G-2, whose unit belongs to governo 2. Rows staged in this window hold
// governo 0.
TEST_F(Parcerias, TheOlderWindowSendsEveryUnitWithoutGoverno)
{
    ctx.PorGoverno = false;
    PS2018Click(ctx, t.db());
    EXPECT_EQ(arquivo("PS202305.OSC").count("\r\n"), 5);
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{{"537", "PS202305.OSC", "PARCERIAS", "O", "8", "5", "", ""}}));
    EXPECT_EQ(coluna("SELECT DISTINCT GOVERNO FROM SIM_PS537"), QStringList{"0"});
}

TEST_F(Parcerias, ARefusalNoEmptyValueExplainsKeepsTheDatabaseText)
{
    // SET TERM makes ^ the statement end while the trigger is defined, so the semicolons in its
    // body do not cut it short. The trigger refuses both amendments of T-1, which has no empty
    // value to blame, and T-3, which has several.
    t.db().runScript(QStringLiteral("CREATE EXCEPTION RECUSADO 'recusado pelo banco';\n"
                                    "SET TERM ^ ;\n"
                                    "CREATE TRIGGER RECUSA_T1 FOR SIM_PS537 BEFORE INSERT AS BEGIN\n"
                                    "  IF (NEW.PS_NUM_INTRUMENTO IN ('T-1', 'T-3')) THEN EXCEPTION RECUSADO;\n"
                                    "END^\n"
                                    "SET TERM ; ^\n"));
    PS2018Click(ctx, t.db());
    const QStringList a = valoresSql("SELECT ERRO || '|' || OCORRENCIA1 FROM SIM_ERROS WHERE TABELA = '537-Parcerias' "
                                     "ORDER BY LINHA");
    // Stops the test on a wrong count, since the lines below index up to a[3]. By LINHA the order
    // is T-1 twice, T-3, T-7.
    ASSERT_EQ(a.size(), 4);
    for (int i : {0, 1})
        EXPECT_TRUE(a[i].contains(QStringLiteral("recusado pelo banco")) && a[i].endsWith(QStringLiteral("|T-1")))
            << a[i].toStdString();
    // The same refusal of an instrument with an empty value is told by that value.
    EXPECT_EQ(a[2], QStringLiteral("Verifique o CPF do representante da parceria|T-3"));
    EXPECT_EQ(a[3], QStringLiteral("Verifique o Tipo de parceria|T-7"));

    // Staged already: a rerun logs no refusal.
    t.db().exec(QStringLiteral("DROP TRIGGER RECUSA_T1"));
    t.db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    // Stages the three amendments the trigger had held back. The log is then cleared again, so the
    // counts below belong to the next run, which finds all four rows in place, adds none and logs
    // just T-7.
    PS2018Click(ctx, t.db());
    t.db().exec(QStringLiteral("DELETE FROM SIM_ERROS"));
    PS2018Click(ctx, t.db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_ERROS WHERE TABELA = '537-Parcerias'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_PS537"), 4);
}

// No file is registered, yet the step still moves from 0 to 1.
TEST_F(Parcerias, AMonthWithoutAmendmentsWritesNothing)
{
    ctx.Competencia = QStringLiteral("082023");
    ctx.PassoSim = 0;
    PS2018Click(ctx, t.db());
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST(Parceria, InstrumentTypesAndTheFirstEmptyValue)
{
    // Types other than 4, 5 and 6, or none, give a null variant, the empty value reported for T-7.
    EXPECT_EQ(TipoInstrumentoParceriaSim(4), QVariant(QStringLiteral("TC")));
    EXPECT_EQ(TipoInstrumentoParceriaSim(5), QVariant(QStringLiteral("TF")));
    EXPECT_EQ(TipoInstrumentoParceriaSim(6), QVariant(QStringLiteral("AC")));
    for (const QVariant &v : {QVariant(3), QVariant(7), QVariant()})
        EXPECT_TRUE(TipoInstrumentoParceriaSim(v).isNull()) << v.toString().toStdString();

    // The position in this array is the argument of linha: 0 empties the file type, 9 the
    // manager's name, 12 the organisation's document, and -1 none of them.
    const char *colunas[] = {"PS_TIPO_DOCUMENTO", "PS_CODIGO_MUNICIPIO", "PS_NUM_INTRUMENTO", "PS_TP_INSTRUMENTO",
                             "PS_OBJETO",         "PS_JUSTIFICATIVA",    "PS_CPF_DIR_OSC",    "PS_NOME_DIR_OSC",
                             "PS_CPF_AGENTE",     "PS_NOME_AGENTE",      "PS_NUM_PROCESSO",   "PS_MODALIDADE",
                             "PS_NUM_DOC_OSC"};
    const auto linha = [&](int vazia) {
        ColunasSim c;
        for (int i = 0; i < int(std::size(colunas)); ++i)
            c.emplace_back(QString::fromLatin1(colunas[i]), i == vazia ? QVariant() : QVariant(QStringLiteral("x")));
        // Empty in every line, yet linha(-1) yields no reason: an empty PS_VALOR has no message of
        // its own.
        c.emplace_back(QStringLiteral("PS_VALOR"), QVariant());
        return c;
    };
    EXPECT_EQ(MotivoRecusaParceriaSim(linha(-1)), QString());
    EXPECT_EQ(MotivoRecusaParceriaSim(linha(0)), QStringLiteral("Verifique o Tipo de Arquivo da parceria"));
    EXPECT_EQ(MotivoRecusaParceriaSim(linha(9)), QStringLiteral("Verifique o nome do gestorda parceria"));
    EXPECT_EQ(MotivoRecusaParceriaSim(linha(12)),
              QStringLiteral("Verifique os documentos da organização  da parceria"));
}
