// Steps 19 to 25 of the 2009 monthly run: commissions, members, tenders,
// publications, bidders, items, appropriations, contracts and contracted
// parties in the 2009 layout, against files written by hand.
#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/legacy/AuditoriaSim.h"
#include "sim/legacy/Sim2009.h"
#include "TestSupport.h"

#include <QDate>
#include <QDir>
#include <gtest/gtest.h>

using testing_support::ExecutaTeste;
using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Competence 04/2009 of municipality 027. Commissions 3 and 15 created in
// April, 4 staged in March, 9 never; tenders 0041 (commission 3) and 0042
// (commission 15, no head) of April, 0043 and 0044 of modalities 0 and 7,
// 0031 of February with one item sent then; contract 0015/2009 of January,
// its base sent then, with amendments 12 (modality 2), 13 (5) and 14 (no
// value) signed in April, and two contracts of April.
class Licitacao2009Teste : public ::testing::Test {
public:
    // Inserts the whole scenario before any step runs. Many rows exist to be left out: they lie in
    // another month, have modality 0 or 7, or were staged earlier. The expected counts in the
    // tests depend on them, so adding a row here can change several files at once.
    Licitacao2009Teste()
    {
        sql("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (23, 'CE')");
        sql("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (2304400, 23, :D)",
            {{"D", QStringLiteral("Santa Quitéria do Norte Grande Sul")}});
        sql("INSERT INTO GESTOR (GESUNIDADEGESTORA, GESCPF, GESNOME, GESINICIO) "
            "VALUES (1, '11111111111', 'JOSE DA SILVA', '2009-01-01')");
        for (const char *c : {"(3, 1, '2009-04-02', 'Port. 3/2009', '1', NULL, NULL)",
                              "(15, 1, '2009-04-20', 'Port. 15/2009', '2', '2009-12-31', 'Port. 99/2009')",
                              "(4, 1, '2009-03-10', 'Port. 4/2009', '1', NULL, NULL)",
                              "(9, 1, '2008-06-01', 'Port. 9/2008', '1', NULL, NULL)"})
            sql(QStringLiteral("INSERT INTO COMISSAOLICITACAO (COLCOD, COLGESTOR, COLCRIACAO, COLPORTARIACRIACAO, "
                               "COLTIPO, COLEXTINCAO, COLPORTARIAEXTINCAO) VALUES ")
                + QString::fromLatin1(c));
        // Commission 4 counts as sent in March, so its member admitted in April finds it.
        // Commission 9 gets no such row, and that is what makes its member the one refused. The
        // staged number has two digits, '04'.
        sql("INSERT INTO SIM_CL503 (CL_SEQ_COMISSAO, CL_CPF_GESTOR, CL_DATA_CRIACAO, CL_COMPETENCIA) "
            "VALUES ('04', '44444444444', 20090310, '032009')");
        pessoa(10, "NULL", "'Ana Lima'", "'10101010101'", "NULL", "'Rua A, nº 10'", "'Centro'", "'60000000'",
               "'(85) 3333-4444'");
        pessoa(11, "NULL", "'Bruno Souza'", "'11011011011'", "NULL", "'Av. B'", "'Aldeota'", "'60100000'",
               "'8532221111'");
        pessoa(12, "NULL", "'Carla Dias'", "'12012012012'", "NULL", "'Rua C'", "'Meireles'", "'60200000'", "NULL");
        pessoa(13, "NULL", "'Davi Reis'", "'13013013013'", "NULL", "'Rua D'", "'Centro'", "'60000000'", "NULL");
        // Three of these five reach April's file: persons 10 and 11 of commission 3 and person 12
        // of commission 4. Person 13 is refused with commission 9, and the last row was admitted
        // in March.
        for (const char *m : {"(3, 10, '1', '2009-04-03', NULL)", "(3, 11, '2', '2009-04-03', '2009-12-31')",
                              "(4, 12, '1', '2009-04-05', NULL)", "(9, 13, '2', '2009-04-06', NULL)",
                              "(3, 12, '2', '2009-03-01', NULL)"})
            sql(QStringLiteral("INSERT INTO COMISSAOLICITACAOMEMBRO (CLMCOMISSAOLICITACAO, CLMPESSOA, CLMTIPO, "
                               "CLMADMISSAO, CLMSAIDA) VALUES ")
                + QString::fromLatin1(m));
        // The tuples are written with their opening parenthesis for legibility. Since the
        // statement has already opened the list with the unit's columns, g + 1 skips that
        // character.
        for (const char *g : {"('11111111111', 'JOSE DA SILVA PREFEITO MUNICIPAL DE VILA', 20090101, '012009')",
                              "('22222222222', 'MARIA SOUZA', 20090301, '032009')"})
            sql(QStringLiteral("INSERT INTO SIM_GE101 (GE_CODIGO_UNI_GESTORA, GE_CODIGO_ORGAO, GE_CODIGO_UNIDADE, "
                               "GE_CPF, GE_NOME, GE_DATA_INICIO_GESTAO, GE_COMPETENCIA) VALUES (1, '02', '01', ")
                + QString::fromLatin1(g + 1));

        sql("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICHORA, LICEMISSAO, LICMODALIDADE, LICTIPO, LICOBJETO, "
            "LICVALORORCADO, LICVALORLIMITE, LICCOMISSAOLICITACAO) VALUES (1, '0041', '2009-04-10', '09:30:00', "
            "'2009-03-25', '2', '1', :O, 12345.6, 1000, 3)",
            {{"O", QStringLiteral("Aquisição de material (papel/caneta)")}});
        // This tender has no emission date and no limit value, and its hour lacks the seconds,
        // unlike tender 0041. Its commission is number 15, for which no member is inserted.
        sql("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICHORA, LICMODALIDADE, LICTIPO, LICOBJETO, "
            "LICVALORORCADO, LICCOMISSAOLICITACAO) VALUES (2, '0042', '2009-04-15', '14:00', '5', '2', 'Reforma', "
            "800, 15)");
        // 0043 and 0044 lie in April and differ from the sent tenders by their modality. 0031 lies
        // in February and matters only through its items.
        for (const char *l : {"(3, '0043', '2009-04-20', '0')", "(4, '0044', '2009-04-21', '7')",
                              "(5, '0031', '2009-02-10', '2')"})
            sql(QStringLiteral("INSERT INTO LICITACAO (LICCOD, LICNUMERO, LICDATA, LICMODALIDADE) VALUES ")
                + QString::fromLatin1(l));
        // Five publications belong to 0041 and 0042 and make up April's file. The last two hang on
        // the tenders of modality 0 and 7 and must stay out.
        for (const char *p : {"(1, 1, '8', 'Jornal O Povo', '2009-03-26')", "(2, 1, '4', 'Mural da Prefeitura', '2009-03-27')",
                              "(3, 2, '1', 'Diario Oficial da Uniao', '2009-04-01')",
                              "(4, 2, '2', 'Diario Oficial do Estado', '2009-04-02')",
                              "(5, 2, '6', 'Internet', '2009-04-03')", "(6, 3, '1', 'Dispensa', '2009-04-10')",
                              "(7, 4, '1', 'Inexigivel', '2009-04-10')"})
            sql(QStringLiteral("INSERT INTO LICITACAOPUBLICACAOEDITAL (LPECOD, LPELICITACAO, LPETIPOPUBLICACAO, "
                               "LPEDESCRICAOPUBLICACAO, LPEDATA) VALUES ")
                + QString::fromLatin1(p));
        // Person 40 is of type 2 and has both a CPF and a CNPJ. The files are expected to carry
        // the CPF, as the item line in the May test shows.
        pessoa(40, "2", "'Ana Fornecedora'", "'40404040404'", "'40000000000140'", "'Rua A, nº 10'", "'Centro'",
               "'60000000'", "'(85) 3333-4444'");
        pessoa(41, "1", "'Papelaria Central Ltda'", "NULL", "'41414141000141'", "'Av. Dom Luís, 500'", "'Aldeota'",
               "'60150000'", "'8532221111'");
        pessoa(42, "NULL", "'Construtora Sol'", "'42424242424'", "'42424242000142'", "'Rua & Cia'", "'Centro'",
               "'60000000'", "NULL");
        // The helper gives everybody the same city, so a person without one needs this update.
        sql("UPDATE PESSOA SET PESCIDADE = NULL WHERE PESCOD = 42");
        for (const char *b : {"(1, 40)", "(1, 41)", "(2, 42)", "(3, 40)", "(4, 41)"})
            sql(QStringLiteral("INSERT INTO LICITACAOLICITANTE (LILLICITACAO, LILPESSOA) VALUES ") + QString::fromLatin1(b));
        for (const char *i : {"(1, 'AB')", "(2, 'Caneta azu')", "(3, 'Resma de papel A4')"})
            sql(QStringLiteral("INSERT INTO ITENS_DESP (ITDCOD, IDTNOME) VALUES ") + QString::fromLatin1(i));
        // The monthly run is expected to send 11, 12 and 51. Item 50 counts as sent in February,
        // and 60 and 61 belong to the tenders of modality 0 and 7. Item 51 shows that an item goes
        // out by not having been sent before, even when its tender is of an earlier month.
        for (const char *i : {"(11, 1, 1, 150.5, 40)", "(12, 1, 2, 20, 41)", "(50, 5, 3, 99, 41)",
                              "(51, 5, 3, 45.25, 42)", "(60, 3, 1, 10, 40)", "(61, 4, 1, 10, 40)"})
            sql(QStringLiteral("INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIIITEM, LIITOTAL, LIILICITANTE) "
                               "VALUES ")
                + QString::fromLatin1(i));
        // Marks item 50 as sent. The match needs the tender's number and date as well as the
        // item's code, so these values must agree with tender 5 above.
        sql("INSERT INTO SIM_TL506 (TL_NUMERO, TL_DATA_ABERTURA, TL_SEQ_ITEM, TL_COMPETENCIA) "
            "VALUES ('0031', 20090210, 50, '022009')");
        for (const char *d : {"(10, '02', '01', '12', '361', '0001', '2', '001', '0000', '33903000')",
                              "(11, '02', '01', '12', '365', '0002', '1', '002', '0000', '44905200')"})
            sql(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, "
                               "DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, "
                               "DOTELEMENTO) VALUES ")
                + QString::fromLatin1(d));
        // Three of these five are sent: two for tender 0041 and one for 0042. Budget 10 is used by
        // both, so a budget alone does not identify a row.
        for (const char *v : {"(1, 10, 500)", "(1, 11, 250.75)", "(2, 10, 100)", "(3, 10, 5)", "(4, 10, 6)"})
            sql(QStringLiteral("INSERT INTO LICITACAODOTACAO (LIDLICITACAO, LIDDOTACAO, LIDVALOR) VALUES ")
                + QString::fromLatin1(v));

        pessoa(80, "1", "'Construtora Nordeste Ltda'", "NULL", "'80808080000180'", "'Rua B, nº 5'", "'Centro'", "''",
               "'(85) 3222-1111'");
        pessoa(81, "2", "'Maria Pintora'", "'81818181818'", "NULL", "'Rua C'", "'Benfica'", "'61'", "'8599998888'");
        pessoa(82, "1", "'Limpa Tudo ME'", "NULL", "'82828282000182'", "'Av. D'", "'Montese'", "'60000000'", "NULL");
        // Contract 57 is of January and 58 and 59 are of April. 58 belongs to organ 03 and the
        // others to organ 02, which the unit filter of the audit test relies on. CTROBRA 8 has a
        // staged work 0008 below, while 9 has none.
        for (const char *c : {"(57, '0015/2009', '2009-01-20', '02', '01', 3, 8, 80)",
                              "(58, '0016/2009', '2009-04-05', '03', '01', 1, 0, 81)",
                              "(59, '0017/2009', '2009-04-07', '02', '01', 2, 9, 82)"})
            sql(QStringLiteral("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRDATA, CTRORGAO, CTRUNIDADE, CTRTIPO, "
                               "CTROBRA, CTRPESSOA) VALUES ")
                + QString::fromLatin1(c));
        // Number 0 is the contract itself and any other number an amendment. Staged numbers are
        // the contract's number followed by the amendment's, so amendment 12 of this contract
        // becomes 0015/200912.
        aditivo(1, 57, 0, "1", "2009-01-20", "'2009-01-20'", "'2009-12-31'", "Construção da creche", "50000");
        aditivo(2, 57, 12, "2", "2009-04-10", "'2009-04-10'", "'2010-04-10'", "Prazo e valor", "1000");
        aditivo(3, 57, 13, "5", "2009-04-12", "'2009-04-12'", "'2009-12-31'", "Reajuste", "300");
        // Signed in April like its two neighbours but of value 0, so the monthly run must leave it
        // out of both contract files.
        aditivo(4, 57, 14, "2", "2009-04-15", "NULL", "NULL", "Sem valor", "0");
        // The object has blanks at both ends and double quotes inside, while the file itself uses
        // double quotes around its text fields.
        aditivo(5, 58, 0, "1", "2009-04-05", "'2009-04-05'", "'2009-10-05'", "  Reforma \"total\" da escola  ",
                "5000");
        aditivo(6, 59, 0, "1", "2009-04-07", "'2009-04-07'", "'2009-05-07'", "Serviço de limpeza", "10");
        // An amendment signed in 2010 to a contract of April 2009. The monthly run leaves it out,
        // but the audit sends it along with its contract.
        aditivo(7, 58, 1, "2", "2010-01-05", "NULL", "NULL", "Outro ano", "200");
        // The contract itself is staged in January, so April has only its amendments to send.
        sql("INSERT INTO SIM_CO511 (CO_NUM_CONTRATO, CO_DATA_CONTRATO, CO_COMPETENCIA) VALUES ('0015/2009', 20090120, "
            "'012009')");
        sql("INSERT INTO SIM_OS901 (OS_NUMERO, OS_DATA_INICIO, OS_DATA_FIM, OS_TIPO, OS_COMPETENCIA) "
            "VALUES ('0008', 20090301, 20091231, '1', '032009')");

        ctx.PorGoverno = false;
        ctx.CodigoMunicipio = QStringLiteral("027");
        ctx.CepEntidadeSim = QStringLiteral("60100000");
        ctx.Exercicio = 2009;
        ctx.TipoEntidadeSim = 1;
        // Collects each text the writers show, in order, so a test can check the sequence. The
        // lambda captures this, which is sound because the context belongs to the same fixture.
        ctx.mostraDado = [this](const QString &texto) { mostrados << texto; };
        // Comes last because it fills both the competence and the output folder, and creates that
        // folder in the temporary directory.
        competencia("042009");
    }

    platform::Database &db() { return m_temp.db(); }
    void sql(const QString &comando, const platform::Params &params = {}) { ExecutaTeste(db(), comando, params); }
    // Every text argument is raw SQL, so the caller writes the inner quotes or a bare NULL. The
    // texts are decoded as UTF-8 because addresses contain accented letters. The eight of them are
    // filled in one pass, so a percent sign with a digit inside a value would not be taken for a
    // marker.
    void pessoa(int cod, const char *tipo, const char *nome, const char *cpf, const char *cnpj, const char *endereco,
                const char *bairro, const char *cep, const char *telefone)
    {
        sql(QStringLiteral("INSERT INTO PESSOA (PESCOD, PESTIPO, PESNOME, PESCPF, PESCNPJ, PESENDERECO, PESBAIRRO, "
                           "PESCEP, PESCIDADE, PESUF, PESTELEFONE) VALUES (%1, %2, %3, %4, %5, %6, %7, %8, '2304400', "
                           "'CE', %9)")
                .arg(cod)
                .arg(QString::fromUtf8(tipo), QString::fromUtf8(nome), QString::fromUtf8(cpf), QString::fromUtf8(cnpj),
                     QString::fromUtf8(endereco), QString::fromUtf8(bairro), QString::fromUtf8(cep),
                     QString::fromUtf8(telefone)));
    }
    // Modality and signature are quoted by the template, whereas start, end and value are raw SQL
    // so that the dates can be NULL. The object is bound as :O and needs no quoting whatever it
    // contains.
    void aditivo(int cod, int contrato, int numero, const char *modalidade, const char *assinatura, const char *inicio,
                 const char *fim, const char *objeto, const char *valor)
    {
        sql(QStringLiteral("INSERT INTO ADITIVOCONTRATO (ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCASSINATURA, "
                           "ADCINICIO, ADCFINAL, ADCOBJETO, ADCVALOR) VALUES (%1, %2, %3, '%4', '%5', %6, %7, :O, %8)")
                .arg(cod)
                .arg(contrato)
                .arg(numero)
                .arg(QString::fromLatin1(modalidade), QString::fromLatin1(assinatura), QString::fromLatin1(inicio),
                     QString::fromLatin1(fim), QString::fromLatin1(valor)),
            {{"O", QString::fromUtf8(objeto)}});
    }
    // Takes the month first, as in "052009", and moves the output to a folder of that name. Files
    // of different months therefore never mix, and arquivos() lists those of the current
    // competence only.
    void competencia(const char *c)
    {
        ctx.Competencia = QString::fromLatin1(c);
        ctx.PastaSaida = QDir(m_saida.path()).filePath(QStringLiteral("027/PRE/") + ctx.Competencia);
        QDir().mkpath(ctx.PastaSaida);
    }
    // Steps 19 to 25 of the 2009 order, or the one kind named.
    void executa(const QString &so = QString())
    {
        const std::vector<PassoOrdemSim> todos = OrdemSim2009();
        // Cuts nine entries, index 18 to 26, out of the complete order. The offsets are tied to
        // OrdemSim2009(): a step inserted before them there shifts this window to other writers.
        std::vector<PassoOrdemSim> passos(todos.begin() + 18, todos.begin() + 27);
        // With a name given, all other steps are dropped, including those that would have staged
        // the rows this kind refers to.
        if (!so.isEmpty())
            std::erase_if(passos, [&](const PassoOrdemSim &p) { return p.botao != EscritorSim2009(so); });
        ExecutaOrdemSim(ctx, db(), passos, EscritoresSim(), JanelaSimAntiga);
    }
    QStringList linhas(const QString &consulta, const platform::Params &params = {})
    {
        return testing_support::linhasConsulta(db(), consulta, params);
    }
    // Reads from the folder of the current competence, so it must be called before changing the
    // month if the earlier month's file is wanted.
    QByteArray arquivo(const char *nome) { return readAll(QDir(ctx.PastaSaida).filePath(QString::fromLatin1(nome))); }
    QStringList arquivos() { return QDir(ctx.PastaSaida).entryList(QDir::Files, QDir::Name); }

    testing_support::TempRoot m_raiz;
    testing_support::TempDatabase m_temp;
    QTemporaryDir m_saida;
    testing_support::ScriptedPrompt prompt;
    SimContexto ctx;
    QStringList mostrados;
};

} // namespace

// The main path: one run of all nine kinds from the seed, compared byte by byte, followed by the
// register, the findings and the staged rows. It also checks what must not be staged.
TEST_F(Licitacao2009Teste, TheNineFilesOfAprilWithTheirRegisterRows)
{
    executa();
    for (const char *nome : {"CL200904.LCO", "MC200904.LCO", "LI200904.LCO", "PE200904.LCO", "LT200904.LCO",
                             "TL200904.LCO", "DL200904.LCO", "CO200904.LCO", "CT200904.LCO"})
        EXPECT_EQ(arquivo(nome), readAll(fixturePath(QStringLiteral("sim/legacy/licitacao2009/") + QString::fromLatin1(nome))))
            << nome;
    // The line counts follow from the seed. CO has 4: amendments 12 and 13 of contract 0015/2009
    // and the two contracts of April. TL has 3: items 11, 12 and 51. None of these kinds registers
    // a sum, shown as "-".
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, LINHAS, BLOCO, ORDEM, COALESCE(SOMATORIO, '-'), MESANO "
                                    "FROM SIM_ARQUIVOS ORDER BY ARQUIVO")),
              (QStringList{QStringLiteral("503|CL200904.LCO|COMISSÕES DE LICITAÇÃO|2|B|23|-|042009"),
                           QStringLiteral("511|CO200904.LCO|CONTRATOS|4|B|23|-|042009"),
                           QStringLiteral("513|CT200904.LCO|CONTRATADOS|4|B|23|-|042009"),
                           QStringLiteral("507|DL200904.LCO|DOATAçõES UTILIZADAS EM LICITAçõES|3|B|23|-|042009"),
                           QStringLiteral("501|LI200904.LCO|LICITAÇÃO|2|B|23|-|042009"),
                           QStringLiteral("505|LT200904.LCO|LICITANTES|3|B|23|-|042009"),
                           QStringLiteral("504|MC200904.LCO|MEMBROS DA COMISSÕES DE LICITAÇÃO|3|B|23|-|042009"),
                           QStringLiteral("502|PE200904.LCO|PUBLICAçãO E EDITAIS DE LICITAçãO|5|B|23|-|042009"),
                           QStringLiteral("506|TL200904.LCO|LICITANTES|3|B|23|-|042009")}));
    // The member of a commission staged nowhere is refused; nothing else is reported.
    EXPECT_EQ(linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, COALESCE(CAMPO, ''), ERRO, OCORRENCIA1, "
                                    "OCORRENCIA2, LINHA FROM SIM_ERROS")),
              QStringList{QStringLiteral(
                  "Erro|504-Membros|C. Licitação||Registro detalhe não localizado na Tabela Comisaão|09|09|104")});
    // The staged rows: a two-digit commission, no send type, the competence.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CL_SEQ_COMISSAO, COALESCE(TPENVIO, '-'), CL_TIPO_DOCUMENTO, "
                                    "CL_CODIGO_MUNICIPIO FROM SIM_CL503 WHERE CL_COMPETENCIA = '042009' "
                                    "ORDER BY CL_SEQ_COMISSAO")),
              (QStringList{"03|-|503|027", "15|-|503|027"}));
    // DL_LICITACAO holds the tender's code, 1 or 2, not its number, and DL_EXERCICIO is the year
    // followed by two zeros.
    EXPECT_EQ(linhas(QStringLiteral("SELECT DL_LICITACAO, DL_DOTACAO, DL_EXERCICIO FROM SIM_DL507 "
                                    "ORDER BY DL_LICITACAO, DL_DOTACAO")),
              (QStringList{"1|10|200900", "1|11|200900", "2|10|200900"}));
    // Modalities 0 and 7 are staged in none of the tender kinds.
    for (const char *t : {"SELECT COUNT(*) FROM SIM_LI501 WHERE LI_NUMERO IN ('0043', '0044')",
                          "SELECT COUNT(*) FROM SIM_PE502 WHERE PE_NUMERO_LICITACAO IN ('0043', '0044')",
                          "SELECT COUNT(*) FROM SIM_LT505 WHERE LT_NUMERO IN ('0043', '0044')",
                          "SELECT COUNT(*) FROM SIM_TL506 WHERE TL_NUMERO IN ('0043', '0044')",
                          "SELECT COUNT(*) FROM SIM_DL507 WHERE DL_NUMERO IN ('0043', '0044')"})
        EXPECT_EQ(linhas(QString::fromLatin1(t)), QStringList{"0"}) << t;
    // An amendment of no value is staged in neither kind.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_CO511 WHERE CO_NUM_CONTRATO = '0015/200914'")),
              QStringList{"0"});
    // The number is the contract's 0015/2009 with amendment 14 appended. The parties follow the
    // same rule as the contracts, so neither table may hold it.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_CT513 WHERE CT_NUM_CONTRATO = '0015/200914'")),
              QStringList{"0"});
    // Edit6 shows each publication's tender.
    EXPECT_EQ(mostrados, (QStringList{"0041", "0041", "0042", "0042", "0042"}));
}

// Sends April and then May over the same database, so that April's staged rows are what May is
// measured against.
TEST_F(Licitacao2009Teste, AMonthWithoutCommissionsGoesOnAndAnItemOfTheYearGoesOutOnce)
{
    executa();
    // May: a member of April's commission 3, a new item of April's tender 0041.
    sql("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (14, 'Elias', '14014014014')");
    // The commission was sent in April and only the member is new, so May has a member to send
    // without having a commission to go with it.
    sql("INSERT INTO COMISSAOLICITACAOMEMBRO (CLMCOMISSAOLICITACAO, CLMPESSOA, CLMTIPO, CLMADMISSAO) "
        "VALUES (3, 14, '2', '2009-05-04')");
    // The new item belongs to a tender already sent in April and gets the bidder already used by
    // item 11.
    sql("INSERT INTO LICITACAOITEM (LIICOD, LIILICITACAO, LIIITEM, LIITOTAL, LIILICITANTE) VALUES (13, 1, 3, 7, 40)");
    competencia("052009");
    executa();
    // Kinds without rows leave no file behind, not even an empty one, and the next check shows
    // that they get no register row either.
    EXPECT_EQ(arquivos(), (QStringList{"MC200905.LCO", "TL200905.LCO"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ FROM SIM_ARQUIVOS WHERE MESANO = '052009' ORDER BY CODARQ")),
              (QStringList{"504", "506"}));
    // The line still carries the commission's own creation date, 20090402, found although the
    // commission was staged in another month. The person has no address, which leaves the
    // separators around the CEP label.
    EXPECT_EQ(arquivo("MC200905.LCO"),
              QByteArray("\"504\",\"027\",\"11111111111\",20090402,\"03\",\"14014014014\",\"Elias\",\",,CEP,,\",\"\","
                         "\"2\",20090504,0\r\n"));
    // Only item 13 is written: 11, 12 and 51 were staged by April's run and are not repeated. The
    // bidder is person 40, identified by CPF.
    EXPECT_EQ(arquivo("TL200905.LCO"),
              QByteArray("\"506\",\"027\",20090410,\"0041\",13,\"Resma de papel A4\",\"2\",\"40404040404\",7.00\r\n"));
    // The members' label is left out of the check because April's run has already reported the
    // member of commission 9 under it.
    EXPECT_TRUE(linhas(QStringLiteral("SELECT TABELA FROM SIM_ERROS WHERE TABELA <> '504-Membros'")).isEmpty());
}

// Tells the two possible orders of cleaning and cutting apart by the length and the end of the
// staged text.
TEST_F(Licitacao2009Teste, ATendersObjectIsCleanedBeforeItIsCut)
{
    // 600 characters, one in three dropped: 400 remain, then the first ones of a longer text.
    QString objeto;
    for (int i = 0; i < 200; ++i)
        objeto += QStringLiteral("a#b");
    // The raw text has 600 + 300 = 900 characters. Cleaned first it becomes 400 + 300 = 700, and
    // the staged 512 are those 400 and 112 of the c's. Cutting the raw text at 512 would end
    // within the first part: 341 characters after cleaning and not one c.
    objeto += QString(300, u'c');
    sql("UPDATE LICITACAO SET LICOBJETO = :O WHERE LICCOD = 1", {{"O", objeto}});
    // Only the tender step runs, so commission 3 has no staged row this time. The tender must be
    // staged all the same, or the query below would find nothing.
    executa(QStringLiteral("LI501"));
    const QString staged = db().scalar("SELECT LI_OBJETO FROM SIM_LI501 WHERE LI_NUMERO = '0041'").toString();
    EXPECT_EQ(staged, QStringLiteral("ab").repeated(200) + QString(112, u'c'));
}

// Makes the database refuse the inserts of one table at a time with a chosen message and checks
// how the kind reports it. Some refusals are meant to be silent, so the cases without an expected
// finding matter as much as the others.
TEST_F(Licitacao2009Teste, RefusedRowsAreReportedByEachKindsRules)
{
    struct Caso {
        const char *tabela;
        const char *mensagem;
        const char *rotulo;   // TABELA of the findings
        const char *esperado; // the first finding, the database's text as "*"; empty: none
    };
    // The kinds decide by the message's text, so each case imitates the wording of a constraint. A
    // duplicate key is silent for commissions, tenders, publications and contracts, and a missing
    // parent is silent for items. For appropriations the constraint's name, ending in _1 or _2,
    // selects between tender and budget. The last number is 100 plus the row's position: item 51
    // is reported at 102 because item 50, skipped as already sent, still counts as 101.
    const Caso casos[] = {
        {"SIM_CL503", "violation of PRIMARY or UNIQUE KEY constraint", "C. Licitação", ""},
        {"SIM_CL503", "valor recusado", "C. Licitação", "Erro|C. Licitação|C. Licitação|*|3|3|101"},
        {"SIM_MC504", "valor recusado", "504-Membros", "Erro|504-Membros|504-Membros|*|10101010101|10101010101|101"},
        {"SIM_LI501", "violation of FOREIGN KEY constraint", "Licitações",
         "Erro|Licitações|Comissão|Comissão não localizada para esta Licitação|3|0041|101"},
        {"SIM_LI501", "violation of PRIMARY or UNIQUE KEY constraint", "Licitações", ""},
        {"SIM_PE502", "violation of FOREIGN KEY constraint", "P. Edital",
         "Erro|P. Edital|Licitaçõa|Licitação não localizada na Tabela de Licitações|0041|0041|101"},
        {"SIM_PE502", "violation of PRIMARY or UNIQUE KEY constraint", "P. Edital", ""},
        {"SIM_LT505", "violation of FOREIGN KEY constraint", "Licitantes",
         "Erro|Licitantes|Licitação|Registro não localizado na Tabela de Licitação|0041|0041|101"},
        {"SIM_LT505", "valor recusado", "Licitantes", "Erro|Licitantes|Licitantes|*|0041|0041|101"},
        {"SIM_TL506", "violation of FOREIGN KEY constraint", "Ítens", ""},
        {"SIM_TL506", "valor recusado", "Ítens", "Erro|Ítens|Ítens|*|51|51|102"},
        {"SIM_DL507", "violation of FOREIGN KEY constraint FK_SIM_DL507_1", "Dotações Licitadas",
         "Erro|Dotações Licitadas|Licitação|Registro não localizado na Tabela de Licitação|0041|0041|101"},
        {"SIM_DL507", "violation of FOREIGN KEY constraint FK_SIM_DL507_2", "Dotações Licitadas",
         "Erro|Dotações Licitadas|Dotações|Registro não localizado na Tabela de Dotações|0041|0041|101"},
        {"SIM_DL507", "valor recusado", "Dotações Licitadas", "Erro|Dotações Licitadas|Dotações Licitadas|*|0041|0041|101"},
        {"SIM_CO511", "violation of PRIMARY or UNIQUE KEY constraint", "Contratos", ""},
        {"SIM_CO511", "valor recusado", "Contratos", "Erro|Contratos|Contratos|*|0015/200912|0015/200912|102"},
        {"SIM_CT513", "violation of FOREIGN KEY constraint", "Contratados",
         "Erro|Contratados|Contratos|Registro não localizado na Tabela Contratos|0015/200912|0015/200912|101"},
        {"SIM_CT513", "valor recusado", "Contratados",
         "Erro|Contratados|Contratados|*|Construtora Nordeste Ltda|Construtora Nordeste Ltda|101"},
    };
    int n = 0;
    for (const Caso &c : casos) {
        // The counter gives each case a new exception name. Only the triggers are dropped at the
        // end of a case, so a repeated name would collide with the exception left by an earlier
        // one.
        const QString excecao = QStringLiteral("E_RECUSA_%1").arg(++n);
        sql(QStringLiteral("CREATE EXCEPTION %1 '%2'").arg(excecao, QString::fromUtf8(c.mensagem)));
        // The trigger fires before each insert into the table and always raises, so every row of
        // that kind is refused whatever it holds. The marker %1 occurs twice and both places
        // receive the same name.
        sql(QStringLiteral("CREATE TRIGGER T_%1 FOR %2 BEFORE INSERT AS BEGIN EXCEPTION %1; END")
                .arg(excecao, QString::fromLatin1(c.tabela)));
        // The whole sequence runs, and a refusal in one kind can cause findings in later ones that
        // refer to its rows. For that reason the query below selects by the label of the kind
        // under test.
        executa();
        // The text reported by the database holds more than the message itself, so any ERRO
        // containing the message is reduced to "*". Texts written by the kind itself do not
        // contain it and are compared in full.
        const QStringList achados =
            linhas(QStringLiteral("SELECT OCORRENCIA3, TABELA, RELACAO, CASE WHEN POSITION(:M IN ERRO) > 0 THEN '*' "
                                  "ELSE ERRO END, OCORRENCIA1, OCORRENCIA2, LINHA FROM SIM_ERROS WHERE TABELA = :T "
                                  "ORDER BY LINHA"),
                   {{"M", QString::fromUtf8(c.mensagem)}, {"T", QString::fromUtf8(c.rotulo)}});
        // value(0) yields an empty string when there is no finding, so a missing report fails the
        // comparison instead of reading past the list.
        if (*c.esperado)
            EXPECT_EQ(achados.value(0), QString::fromUtf8(c.esperado)) << c.tabela << " " << c.mensagem;
        else
            EXPECT_TRUE(achados.isEmpty()) << c.tabela << " " << c.mensagem << " " << achados.join(u';').toStdString();
        // The trigger has to go before the next case, otherwise two tables would refuse rows at
        // once.
        sql(QStringLiteral("DROP TRIGGER T_%1").arg(excecao));
        // The column prefix is cut out of the table's name: "SIM_CL503" from position 4, two
        // letters long, gives CL_COMPETENCIA. Only April's rows are deleted, so commission 4, item
        // 50 and the January contract stay staged for the next case. Parties are removed before
        // the contracts they name.
        for (const char *t : {"SIM_CL503", "SIM_MC504", "SIM_LI501", "SIM_PE502", "SIM_LT505", "SIM_TL506",
                              "SIM_DL507", "SIM_CT513", "SIM_CO511"})
            sql(QStringLiteral("DELETE FROM %1 WHERE %2_COMPETENCIA = '042009'")
                    .arg(QString::fromLatin1(t), QString::fromLatin1(t + 4, 2)));
        // Findings are told apart by label alone, and several cases share one, so leftovers of an
        // earlier case would be taken for this one's.
        sql("DELETE FROM SIM_ERROS");
        sql("DELETE FROM SIM_ARQUIVOS");
    }
}

namespace {

// The audit's tender kinds of April, by the audit resend's names, after the
// month's commissions of a monthly send: the tenders look their head up there.
void auditoria(SimContexto &ctx, platform::Database &db)
{
    // The window of two entries starts at the same index 18 as in the fixture's executa(), so both
    // have to move together if the order changes.
    const std::vector<PassoOrdemSim> todos = OrdemSim2009();
    ExecutaOrdemSim(ctx, db, std::vector<PassoOrdemSim>(todos.begin() + 18, todos.begin() + 20), EscritoresSim(),
                    JanelaSimAntiga);
    std::vector<PassoOrdemSim> passos;
    for (const char *tipo : {"LI501", "PE502", "LT505", "TL506", "DL507"})
        passos.push_back({PassoOrdemSim::Tipo::Escritor, EscritorAuditoriaSim(QString::fromLatin1(tipo),
                                                                               LayoutAuditoriaSim::Sim2009),
                          {}, {}, true});
    ExecutaOrdemSim(ctx, db, passos, EscritoresSim(), JanelaSimAntiga);
}

} // namespace

// Compares the audit's selection with the monthly one on the same seed. Its rows are recognised by
// send type A, and the tender file is the monthly one with one more line for 0044.
TEST_F(Licitacao2009Teste, TheAuditSendsEveryModalityAboveZeroAndEveryItemOfTheYearWithItsSendType)
{
    auditoria(ctx, db());
    // The exemption (7) goes too; the dispensation (0) does not.
    EXPECT_EQ(QString::fromLatin1(arquivo("LI200904.LCO")), QString::fromLatin1(
              readAll(fixturePath(QStringLiteral("sim/legacy/licitacao2009/LI200904.LCO")))
                  + QByteArray("\"501\",\"027\",20090421,\"0044\",\"\",0,\"7\",\"\",\"\",0.00,0.00,\"\",0,\"00\",\"\",\"\"\r\n")));
    // The SQL joins number and send type, so "0041A" is tender 0041 staged by the audit. 0043, of
    // modality 0, is absent.
    EXPECT_EQ(linhas("SELECT LI_NUMERO || TPENVIO FROM SIM_LI501 ORDER BY LI_NUMERO"),
              (QStringList{"0041A", "0042A", "0044A"}));
    EXPECT_EQ(linhas("SELECT DISTINCT TPENVIO FROM SIM_PE502"), QStringList{"A"});
    // Tender 0044 has one publication and one bidder in the seed, and each must now be staged
    // exactly once.
    EXPECT_EQ(linhas("SELECT PE_NUMERO_LICITACAO FROM SIM_PE502 WHERE PE_NUMERO_LICITACAO = '0044'").size(), 1);
    EXPECT_EQ(linhas("SELECT LT_NUMERO FROM SIM_LT505 WHERE TPENVIO = 'A' AND LT_NUMERO = '0044'").size(),
              1);
    // The item of February's tender sent then goes again with April's.
    EXPECT_EQ(linhas("SELECT TL_NUMERO || '/' || TL_SEQ_ITEM FROM SIM_TL506 WHERE TPENVIO = 'A' ORDER BY 1"),
              (QStringList{"0031/50", "0031/51", "0041/11", "0041/12", "0044/61"}));
    // 0041 appears twice because it draws on two budgets. 0044 is included and 0043 is not, as
    // with the tenders themselves.
    EXPECT_EQ(linhas("SELECT DL_NUMERO FROM SIM_DL507 WHERE TPENVIO = 'A' ORDER BY 1"),
              (QStringList{"0041", "0041", "0042", "0044"}));
    // The monthly members' finding of commission 9 alone.
    EXPECT_EQ(linhas("SELECT TABELA FROM SIM_ERROS"), QStringList{"504-Membros"});
}

// Under a unit filter a tender is reached through the commitments that name it, so several
// commitments of one unit must not multiply its row.
TEST_F(Licitacao2009Teste, TheAuditsUnitFilterSendsATenderItsCommitmentsNameOnce)
{
    // Three commitments of organ 01, unit 02 name tender 0041. The fourth names 0042 from organ
    // 02, unit 01, which reverses the digits and would slip in if organ and unit were swapped.
    for (const char *e : {"(1, '1', '01', '02', 1)", "(2, '2', '01', '02', 1)", "(3, '3', '01', '02', 1)",
                          "(4, '4', '02', '01', 2)"})
        sql(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPLICITACAO) VALUES ")
            + QString::fromLatin1(e));
    // Organ first, then unit: "0102" selects the first three commitments and not the fourth.
    ctx.OrgaoUnidadeSim = QStringLiteral("0102");
    auditoria(ctx, db());
    EXPECT_EQ(linhas("SELECT LI_NUMERO FROM SIM_LI501"), QStringList{"0041"});
    // The expected file is the first line of the monthly one. The + 2 keeps the carriage return
    // and line feed that end it.
    EXPECT_EQ(QString::fromLatin1(arquivo("LI200904.LCO")), QString::fromLatin1(readAll(fixturePath(QStringLiteral("sim/legacy/licitacao2009/LI200904.LCO")))
                                           .left(readAll(fixturePath(QStringLiteral("sim/legacy/licitacao2009/LI200904.LCO")))
                                                     .indexOf("\r\n") + 2)));
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM SIM_ERROS WHERE TABELA STARTING WITH '501'"), QStringList{"0"});
}

// Covers which contracts the audit takes, how long numbers are joined with an amendment's number,
// and what a unit filter does. Only the two contract kinds run.
TEST_F(Licitacao2009Teste, TheAuditsContractsAreThoseOfTheMonthsContractsWithTheWholeNumber)
{
    // A contract of April with a 15-character number and an addendum.
    sql("INSERT INTO CONTRATOS (CTRCOD, CTRNUMERO, CTRDATA, CTRORGAO, CTRUNIDADE, CTRTIPO, CTROBRA, CTRPESSOA) "
        "VALUES (60, 'ABCDEFGHIJKLMNO', '2008-04-09', '02', '03', 1, 0, 82)");
    aditivo(8, 60, 0, "1", "2008-04-09", "'2008-04-09'", "'2009-04-09'", "Base", "10");
    // The addendum has value 0 and is dated January 2009, while its contract is dated April 2008.
    // Both are expected in the audit, although the monthly rule would refuse an amendment of no
    // value.
    aditivo(9, 60, 3, "2", "2009-01-09", "NULL", "NULL", "Prazo", "0");
    std::vector<PassoOrdemSim> passos;
    // Contracts run before their parties, the same order as in the monthly sequence.
    for (const char *tipo : {"CO511", "CT513"})
        passos.push_back({PassoOrdemSim::Tipo::Escritor,
                          EscritorAuditoriaSim(QString::fromLatin1(tipo), LayoutAuditoriaSim::Sim2009), {}, {}, true});
    ExecutaOrdemSim(ctx, db(), passos, EscritoresSim(), JanelaSimAntiga);
    // January's contract and its April addenda stay out; an addendum of another
    // year and one of no value go with their April contracts.
    EXPECT_EQ(linhas("SELECT CO_NUM_CONTRATO || TPENVIO FROM SIM_CO511 WHERE CO_COMPETENCIA = '042009' ORDER BY 1"),
              (QStringList{"0016/20091A", "0016/2009A", "0017/2009A", "ABCDEFGHIJKLMNO3A", "ABCDEFGHIJKLMNOA"}));
    // 0016/20091 is amendment 1 of contract 0016/2009, signed in 2010; its party goes out with it.
    EXPECT_EQ(linhas("SELECT CT_NUM_CONTRATO FROM SIM_CT513 WHERE TPENVIO = 'A' AND CT_NUM_CONTRATO STARTING WITH '001' "
                     "ORDER BY 1"),
              (QStringList{"0016/2009", "0016/20091", "0017/2009"}));
    // The long contract's addendum keeps the 13-character cut in 513: staged and
    // written though no contract row holds that number.
    EXPECT_EQ(linhas("SELECT CT_NUM_CONTRATO || TPENVIO FROM SIM_CT513 WHERE CT_NUM_CONTRATO STARTING WITH 'ABC' "
                     "ORDER BY 1"),
              (QStringList{"ABCDEFGHIJKLM3A", "ABCDEFGHIJKLMNOA"}));
    // The 15-character number is cut to 13 before the amendment is appended, so ABCDEFGHIJKLMNO
    // and 3 give ABCDEFGHIJKLM3. The contract file checked next keeps all 15 characters and gives
    // ABCDEFGHIJKLMNO3.
    EXPECT_TRUE(arquivo("CT200904.LCO").contains("\"ABCDEFGHIJKLM3\""));
    EXPECT_TRUE(arquivo("CO200904.LCO").contains("\"ABCDEFGHIJKLMNO3\""));
    // The cut number matches no staged contract, so this also shows that an audit party is
    // accepted without one.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM SIM_ERROS"), QStringList{"0"});

    // With a unit filter, the contracts of its organ whatever their unit.
    sql("DELETE FROM SIM_CT513");
    // Only the audit's contracts are deleted, which keeps the January contract of the seed staged
    // for the second run.
    sql("DELETE FROM SIM_CO511 WHERE TPENVIO = 'A'");
    ctx.OrgaoUnidadeSim = QStringLiteral("0201");
    ExecutaOrdemSim(ctx, db(), passos, EscritoresSim(), JanelaSimAntiga);
    // Contract 60 is of unit 03 and still included, since only organ 02 is compared. Contract 58
    // drops out with organ 03, and 57 stays out as a contract of January.
    EXPECT_EQ(linhas("SELECT CO_NUM_CONTRATO FROM SIM_CO511 WHERE TPENVIO = 'A' ORDER BY 1"),
              (QStringList{"0017/2009", "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO3"}));
}

TEST_F(Licitacao2009Teste, TheSevenAuditFilesOfAprilByteForByteWithoutTheMonthlySendsRows)
{
    // A monthly send's row of April: kept, and in no audit file.
    sql("INSERT INTO SIM_LI501 (LI_NUMERO, LI_DATA_PROCESSO, LI_COMPETENCIA) VALUES ('0099', 20090401, '042009')");
    const std::vector<PassoOrdemSim> todos = OrdemSim2009();
    // Commissions and members are staged by the monthly steps first, because the audit's tenders
    // look up their commission's data there.
    ExecutaOrdemSim(ctx, db(), std::vector<PassoOrdemSim>(todos.begin() + 18, todos.begin() + 20), EscritoresSim(),
                    JanelaSimAntiga);
    std::vector<PassoOrdemSim> passos;
    // Picks the steps out of the audit's real order instead of naming them, so their sequence is
    // tested as well. The single letter L covers both tenders and bidders.
    for (const PassoOrdemSim &p : OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2009, QStringLiteral("2009"), false, false))
        if (p.botao.startsWith(u'L') || p.botao.startsWith(QLatin1String("PE")) || p.botao.startsWith(QLatin1String("TL"))
            || p.botao.startsWith(QLatin1String("DL")) || p.botao.startsWith(QLatin1String("CO"))
            || p.botao.startsWith(QLatin1String("CT")))
            passos.push_back(p);
    // Guards the prefix filter: if the audit's order gains or loses a step matching it, the test
    // stops here and not in a confusing file comparison.
    ASSERT_EQ(passos.size(), 7u);
    ExecutaOrdemSim(ctx, db(), passos, EscritoresSim(), JanelaSimAntiga);
    for (const char *nome : {"LI200904.LCO", "PE200904.LCO", "LT200904.LCO", "TL200904.LCO", "DL200904.LCO",
                             "CO200904.LCO", "CT200904.LCO"})
        EXPECT_EQ(QString::fromLatin1(arquivo(nome)),
                  QString::fromLatin1(readAll(fixturePath(QStringLiteral("sim/legacy/auditoria2009/licitacao/")
                                                          + QString::fromLatin1(nome)))))
            << nome;
    // The monthly row is the only one without a send type, so the audit neither removed it nor
    // staged a row of its own without the type.
    EXPECT_EQ(linhas("SELECT LI_NUMERO FROM SIM_LI501 WHERE TPENVIO IS NULL"), QStringList{"0099"});
}

// Runs the monthly send and the audit for the same competence one after the other. The audit's
// files must equal those of an audit run alone, and the monthly rows must be as many as before.
TEST_F(Licitacao2009Teste, TheAuditsRowsStandBesideTheMonthlySendsRowsOfTheSameDocuments)
{
    // April's monthly send first: every audit document collides with a monthly
    // row of the same competence but for its send type.
    executa();
    const char *tabelas[] = {"SIM_LI501", "SIM_PE502", "SIM_LT505", "SIM_TL506", "SIM_DL507", "SIM_CO511", "SIM_CT513"};
    QStringList mensais;
    for (const char *t : tabelas)
        mensais << linhas(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TPENVIO IS NULL").arg(QString::fromLatin1(t)));
    // Each table must hold at least one monthly row, otherwise there would be nothing for the
    // audit to collide with. contains() compares whole entries, so a count of 10 does not match
    // "0".
    ASSERT_FALSE(mensais.contains(QStringLiteral("0"))) << mensais.join(u',').toStdString();
    // The monthly run has reported the member of commission 9; clearing it leaves only the audit's
    // findings for the last check.
    sql("DELETE FROM SIM_ERROS");
    std::vector<PassoOrdemSim> passos;
    for (const PassoOrdemSim &p : OrdemAuditoriaSim(LayoutAuditoriaSim::Sim2009, QStringLiteral("2009"), false, false))
        if (p.botao.startsWith(u'L') || p.botao.startsWith(QLatin1String("PE")) || p.botao.startsWith(QLatin1String("TL"))
            || p.botao.startsWith(QLatin1String("DL")) || p.botao.startsWith(QLatin1String("CO"))
            || p.botao.startsWith(QLatin1String("CT")))
            passos.push_back(p);
    ASSERT_EQ(passos.size(), 7u);
    // The commissions need no separate step here because the monthly run above has staged them.
    ExecutaOrdemSim(ctx, db(), passos, EscritoresSim(), JanelaSimAntiga);
    // The audit files are those of an audit alone; the monthly rows stay.
    for (const char *nome : {"LI200904.LCO", "PE200904.LCO", "LT200904.LCO", "TL200904.LCO", "DL200904.LCO",
                             "CO200904.LCO", "CT200904.LCO"})
        EXPECT_EQ(QString::fromLatin1(arquivo(nome)),
                  QString::fromLatin1(readAll(fixturePath(QStringLiteral("sim/legacy/auditoria2009/licitacao/")
                                                          + QString::fromLatin1(nome)))))
            << nome;
    QStringList depois;
    for (const char *t : tabelas)
        depois << linhas(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE TPENVIO IS NULL").arg(QString::fromLatin1(t)));
    // Only the counts are compared, table by table in the same order, which is enough to show that
    // no monthly row was deleted or turned into an audit row.
    EXPECT_EQ(depois, mensais);
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM SIM_ERROS WHERE TABELA NOT STARTING WITH '504'"), QStringList{"0"});
}

// Tests the database's own keys with plain inserts and no writer, so a failure here points at the
// table definitions.
TEST_F(Licitacao2009Teste, ContractKeysTellAuditRowsFromOtherSendsRows)
{
    // The send type is raw SQL, either a bare NULL or a quoted letter. Everything else is fixed,
    // so two contracts from this lambda can differ only by their send type.
    const auto co = [](const char *envio) {
        return QStringLiteral("INSERT INTO SIM_CO511 (CO_COMPETENCIA, GOVERNO, CO_NUM_CONTRATO, CO_DATA_CONTRATO, "
                              "TPENVIO) VALUES ('042009', 0, '0016/2009', 20090403, %1)")
            .arg(QString::fromLatin1(envio));
    };
    // Uses the same competence, date and GOVERNO as the contract above. A party with number
    // 0016/2009 therefore matches such a contract, while 0016/20 matches none.
    const auto ct = [](const char *numero, const char *envio) {
        return QStringLiteral("INSERT INTO SIM_CT513 (CT_COMPETENCIA, GOVERNO, CT_NUM_CONTRATO, CT_DATA_CONTRATO, "
                              "TPENVIO) VALUES ('042009', 0, '%1', 20090403, %2)")
            .arg(QString::fromLatin1(numero), QString::fromLatin1(envio));
    };
    // Each entry lists the statements that must succeed first, then the statement under test and
    // whether the database is to accept it.
    const std::vector<std::pair<std::vector<QString>, std::pair<QString, bool>>> casos = {
        // An audit contract beside a monthly one, and a later "M" one.
        {{co("NULL")}, {co("'A'"), true}},
        {{co("'M'")}, {co("'A'"), true}},
        // Two monthly contracts, two audit ones, an "M" and an "O" one still collide.
        {{co("NULL")}, {co("NULL"), false}},
        {{co("'A'")}, {co("'A'"), false}},
        {{co("'M'")}, {co("'O'"), false}},
        // A monthly party names a monthly (or later) contract, not an audit one.
        {{co("NULL")}, {ct("0016/2009", "NULL"), true}},
        {{co("'M'")}, {ct("0016/2009", "NULL"), true}},
        {{co("'A'")}, {ct("0016/2009", "NULL"), false}},
        {{}, {ct("0016/2009", "NULL"), false}},
        // An audit party needs no staged contract; it does not collide with a monthly party.
        {{}, {ct("0016/20", "'A'"), true}},
        {{co("NULL"), ct("0016/2009", "NULL")}, {ct("0016/2009", "'A'"), true}},
        {{ct("0016/20", "'A'")}, {ct("0016/20", "'A'"), false}},
    };
    for (const auto &[antes, caso] : casos) {
        for (const QString &s : antes)
            sql(s);
        bool aceito = true;
        try {
            // The tested statement goes to the database directly, and only a DatabaseError counts
            // as a refusal. Any other exception leaves the loop and fails the test.
            db().exec(caso.first);
        } catch (const DatabaseError &) {
            aceito = false;
        }
        EXPECT_EQ(aceito, caso.second) << caso.first.toStdString() << " after " << antes.size() << " rows";
        // Both tables are emptied after each case, parties before the contracts they may name, so
        // that no case meets the keys of the one before it.
        sql("DELETE FROM SIM_CT513");
        sql("DELETE FROM SIM_CO511");
    }
}
