#include "courts/SagresArquivos.h"

#include "platform/AnsiText.h"
#include "platform/Errors.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace courts;
using namespace Qt::StringLiterals;
using testing_support::ExecutaTeste;
using testing_support::ScriptedPrompt;
using testing_support::TempDatabase;
using testing_support::TempRoot;

namespace {

struct Ambiente {
    TempRoot root;
    ScriptedPrompt prompt;
    TempDatabase t;
    ContextoSagres ctx;

    Ambiente()
    {
        ctx.Competencia = 3;
        ctx.Exercicio = u"2017"_s;
        ctx.MesAno = u"032017"_s;
        ctx.CodigoUnidadeTce = u"123456"_s;
        ctx.PastaSaida = PastaSagres(u"123456"_s);
        QDir().mkpath(pasta());
    }
    platform::Database &db() { return t.db(); }
    void sql(const QString &texto) { ExecutaTeste(db(), texto); }
    QString pasta() const { return root.path() + u"/sagres/sagres2017/123456/importar"_s; }
    QByteArray arquivo(const QString &nome) const { return testing_support::readAll(pasta() + u'/' + nome); }
    int conta(const QString &texto) { return db().scalar(texto).toInt(); }
    QStringList achados()
    {
        QStringList r;
        platform::Query q = db().query(u"SELECT OCORRENCIA3, TABELA, RELACAO, CAMPO, ERRO, OCORRENCIA1, OCORRENCIA2 "
                                       "FROM SIM_ERROS WHERE MODULO = 'SAGRES' ORDER BY RDB$DB_KEY"_s);
        q.exec();
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < 7; ++i)
                c << q.value(i).toString();
            r << c.join(u'|');
        }
        return r;
    }
};

QByteArray esperado(const QString &nome)
{
    return testing_support::readAll(testing_support::fixturePath(u"courts/sagres/"_s + nome));
}

// The commitments of the fixture (March 2017 unless said): 1 whole, with its
// bidding and officer; 2 of organ "2", no bidding, a history of 49 after
// filtering and an officer who left the day before; 3 of modality "X"; 4 of
// April; 5 whose bidding has no row and whose history is 600 long; 6 with a
// history of exactly 50. One cancellation of 1 in March (and its repeat), one
// in February.
void empenhosDoFixture(Ambiente &a)
{
    for (const char *sql : {
             "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (10, 'Ordenadora', '12345678901')",
             "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (11, 'Ordenador antigo', '99988877766')",
             "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO, UOOFINAL) "
             "VALUES ('03', '01', 10, '2017-01-01', NULL)",
             "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO, UOOFINAL) "
             "VALUES ('2', '01', 11, '2016-01-01', '2017-03-09')",
             "INSERT INTO LICITACAO (LICCOD, LICNUMERO) VALUES (5, '0012017')",
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPFUNCAO, EMPSUBFUNCAO, EMPPROGRAMA, "
             "EMPPA, EMPNATUREZA, EMPTIPOLICITACAO, EMPMODALIDADE, EMPDATA, EMPVALOR, EMPHISTORICO, EMPDOCPESSOA, "
             "EMPLICITACAO, EMPFONTERECURSO) VALUES (1, '1234/567', '03', '01', '04', '122', '0002', '2001', "
             "'3390300000', 'I', 'O', '2017-03-15', 1500.5, "
             "'Aquisição de material de expediente para a secretaria geral, conforme pedido', '11222333000181', 5, "
             "'001')",
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPFUNCAO, EMPSUBFUNCAO, EMPPROGRAMA, "
             "EMPPA, EMPNATUREZA, EMPTIPOLICITACAO, EMPMODALIDADE, EMPDATA, EMPVALOR, EMPHISTORICO, EMPDOCPESSOA, "
             "EMPLICITACAO, EMPFONTERECURSO) VALUES (2, '12', '2', '01', '10', '301', '0010', '1', '3390390000', "
             "'Z', 'G', '2017-03-10', 250, 'Serviço prestado! conforme contrato numero 12/20170#', NULL, NULL, "
             "'1.001')",
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPMODALIDADE, EMPDATA, EMPVALOR, "
             "EMPHISTORICO) VALUES (3, '0003/001', '03', '01', 'X', '2017-03-20', 10, "
             "'Um histórico com mais de cinquenta caracteres para esta linha')",
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPMODALIDADE, EMPDATA, EMPVALOR, "
             "EMPHISTORICO) VALUES (4, '0004/001', '03', '01', 'O', '2017-04-02', 10, 'Abril')",
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPFUNCAO, EMPSUBFUNCAO, EMPPROGRAMA, "
             "EMPPA, EMPNATUREZA, EMPTIPOLICITACAO, EMPMODALIDADE, EMPDATA, EMPVALOR, EMPHISTORICO, "
             "EMPLICITACAO, EMPFONTERECURSO) VALUES (5, '0005/002', '03', '01', '04', '122', '0002', '2001', "
             "'3390300000', NULL, 'E', '2017-03-31', 0, LPAD('', 600, 'A'), 99, '1')",
             "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPFUNCAO, EMPSUBFUNCAO, EMPPROGRAMA, "
             "EMPPA, EMPNATUREZA, EMPTIPOLICITACAO, EMPMODALIDADE, EMPDATA, EMPVALOR, EMPHISTORICO, EMPDOCPESSOA) "
             "VALUES (6, '0006/003', '03', '01', '04', '122', '0002', '2001', '3390300000', '3', 'O', "
             "'2017-03-01', 10, LPAD('', 50, 'B'), '12345678901')",
             "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMADATA, EMAVALOR, EMAHISTORICO) "
             "VALUES (1, 1, '0001/001', '2017-03-16', 100, 'Anulação parcial')",
             "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMADATA, EMAVALOR, EMAHISTORICO) "
             "VALUES (2, 1, '0001/001', '2017-03-17', 5, 'Repetida')",
             "INSERT INTO EMPENHOANULACAO (EMACOD, EMAEMPENHO, EMANOTA, EMADATA, EMAVALOR, EMAHISTORICO) "
             "VALUES (3, 1, '0002/001', '2017-02-16', 7, 'Fevereiro')",
         })
        a.sql(QString::fromUtf8(sql));
}

}

TEST(SagresLinha, AmountsKeepTheirSignAndAllTheirDigits)
{
    struct Caso {
        Currency valor;
        const char *linha;
    };
    for (const Caso &c : std::initializer_list<Caso>{
             {Currency::fromUnits(-125000), "-000000000012,50"},
             {Currency::fromUnits(15005000), "0000000001500,50"},
             {Currency::fromUnits(0), "0000000000000,00"},
             {Currency::fromUnits(123456789012345000LL), "12345678901234,50"},
         }) {
        EXPECT_EQ(TextoDoCampo(ValorVirgula(c.valor)), QString::fromLatin1(c.linha)) << c.linha;
    }
    EXPECT_EQ(TextoDoCampo(ValorVirgula(Currency::fromUnits(-125000))).size(), 16);
}

TEST(SagresCompetencia, MesAnoAndTheCodeRules)
{
    EXPECT_EQ(MesAnoSagres(0, u"2017"_s), u"002017"_s);
    EXPECT_EQ(MesAnoSagres(3, u"2017"_s), u"032017"_s);
    EXPECT_EQ(MesAnoSagres(13, u"2017"_s), u"132017"_s);
    EXPECT_EQ(CompetenciasSagres().size(), 14);
    EXPECT_EQ(CompetenciasSagres().last(), u"Fechamemento"_s);
    for (const auto &[codigo, valido] : std::initializer_list<std::pair<const char *, bool>>{
             {"123456", true}, {"12345", false}, {"12a456", false}, {"", false}, {"1234567", false}})
        EXPECT_EQ(CodigoSagresValido(QString::fromLatin1(codigo)), valido) << codigo;
    TempRoot root;
    EXPECT_EQ(PastaLocalSagres(PastaSagres(u"123456"_s)), root.path() + u"/sagres/sagres2017/123456/importar"_s);
}

TEST(SagresCodigo, TheOneRowIsRewrittenAndOtherRowsStay)
{
    Ambiente a;
    a.sql(u"INSERT INTO FERIADO (FERCODIGO, FERDATA, FERDESCRICAO, FERTIPO) VALUES (99, '2017-03-01', 'SIM', 99)"_s);
    EXPECT_EQ(LeCodigoSagres(a.db()), QString());
    GravaCodigoSagres(a.db(), u"12a456"_s, 2017);
    EXPECT_EQ(LeCodigoSagres(a.db()), u"12456"_s);
    GravaCodigoSagres(a.db(), u"123456"_s, 2017);
    EXPECT_EQ(LeCodigoSagres(a.db()), u"123456"_s);
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM FERIADO WHERE FERDESCRICAO LIKE '%Sagres para esta data já Gerado'"_s), 1);
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM FERIADO WHERE FERCODIGO = 99 AND FERDESCRICAO = 'SIM'"_s), 1);
    EXPECT_EQ(a.db().scalar(u"SELECT FERDATA FROM FERIADO WHERE FERDESCRICAO STARTING WITH '123456'"_s).toDate(),
              QDate(2017, 1, 1));
}

TEST(SagresContas, EachMissingMappingHasItsFinding)
{
    Ambiente a;
    for (const char *sql : {
             "INSERT INTO NBCASP_PCASP (CODIGO, TITULO, CODIGOTCEPE) VALUES ('218810101', 'Sem corte', 'X1')",
             "INSERT INTO NBCASP_PCASP (CODIGO, TITULO, CODIGOTCEPE) VALUES ('218810102', 'Nao escriturada', 'T2')",
             "INSERT INTO NBCASP_PCASP (CODIGO, TITULO, CODIGOTCEPE) VALUES ('218810103', 'Sem codigo', '')",
             "INSERT INTO NBCASP_PCASP (CODIGO, TITULO, CODIGOTCEPE) VALUES ('218810104', 'Certa', 'T4')",
             "INSERT INTO NBCASP_PCASP_TCEPE (CODIGO, ESCRITURACAO, CODIGOTCEPE) VALUES ('T2', 'N', 'TCE2')",
             "INSERT INTO NBCASP_PCASP_TCEPE (CODIGO, ESCRITURACAO, CODIGOTCEPE) VALUES ('T4', 'S', 'TCE4')",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) VALUES (1, 501, NULL, NULL)",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) "
             "VALUES (2, 502, '218810101', 'A')",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) "
             "VALUES (3, 503, '218810102', 'A')",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) "
             "VALUES (4, 504, '218810103', 'A')",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) "
             "VALUES (5, 505, '218810104', 'A')",
             "INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEOPCASP, CEOCODTCEPE) "
             "VALUES (6, 506, '999', 'A')",
         })
        a.sql(QString::fromUtf8(sql));
    VerificaContasSagres(a.ctx, a.db());
    EXPECT_EQ(a.achados(), (QStringList{
        u"Erro|Contas Extra|Tabela TCE||Não Informada a Conta Interna TCE||501"_s,
        u"Erro|Contas Extra|PCASP||Não Informada a Conta PCASP||501"_s,
        u"Erro|PCASP|PCASP-Pe|Conta TC-Pe|Conta Interna TCE informada não existe ou não Informada||218810101"_s,
        u"Erro|PCASP|PCASP-Pe|Conta TC-Pe|Conta Interna TCE informada não é Escriturada|TCE2|218810102"_s,
        u"Erro|PCASP|PCASP|Conta TC-Pe|Não Informada a Conta Interna TCE||218810103"_s,
        u"Erro|PCASP|PCASP|Conta TC-Pe|Não Informada a Conta Interna TCE||"_s,
    }));
    EXPECT_EQ(a.ctx.QuantidadeErros, 6);
}

TEST(SagresLimpeza, FromTheCompetenceOnAndTheFolderTextFiles)
{
    Ambiente a;
    for (const char *mesano : {"002017", "022017", "032017", "042017", "132017"})
        a.sql(u"INSERT INTO SGR_EMPENHO_ESTORNO (ESTE_ANO, ESTE_UROC, ESTE_NUMERO_EMPENHO, ESTE_NUMERO, MESANO) "
              "VALUES ('2017', '0000000301', '1', '1', '%1')"_s.arg(QString::fromLatin1(mesano)));
    a.root.write(u"sagres/sagres2017/123456/importar/123456022017Empenhos.txt"_s, "x");
    a.root.write(u"sagres/sagres2017/123456/importar/NOTAS.TXT"_s, "x");
    a.root.write(u"sagres/sagres2017/123456/importar/outro.csv"_s, "x");
    a.root.write(u"sagres/sagres2017/123456/importar/sub/guardado.txt"_s, "x");
    GravaErroSagres(a.ctx, a.db(), u"Erro"_s, u"T"_s, u"R"_s, {}, u"velho"_s, {}, {}, 0);
    a.sql(u"INSERT INTO SIM_ERROS (TABELA, ERRO, OCORRENCIA3) VALUES ('SIM', 'do SIM', 'Erro')"_s);
    LimpaCompetenciaSagres(a.db(), a.ctx);
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO"_s), 2);
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO WHERE MESANO IN ('002017', '022017')"_s), 2);
    EXPECT_FALSE(QFile::exists(a.pasta() + u"/123456022017Empenhos.txt"_s));
    EXPECT_FALSE(QFile::exists(a.pasta() + u"/NOTAS.TXT"_s));
    EXPECT_TRUE(QFile::exists(a.pasta() + u"/outro.csv"_s));
    EXPECT_TRUE(QFile::exists(a.pasta() + u"/sub/guardado.txt"_s));
    EXPECT_TRUE(a.achados().isEmpty());
    EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SIM_ERROS"_s), 1);
}

TEST(SagresOrdem, EachCompetenceClicksItsWriters)
{
    const QStringList marco = OrdemSagres(3);
    EXPECT_EQ(marco.size(), 45);
    EXPECT_EQ(marco.count(u"refemp"_s), 2);
    EXPECT_FALSE(marco.contains(u"consini"_s));
    EXPECT_EQ(marco.first(), u"orc2017"_s);
    EXPECT_EQ(marco.last(), u"PrevSegurados"_s);
    EXPECT_EQ(marco.mid(11, 4), (QStringList{u"Empenho"_s, u"refemp"_s, u"EstEmp"_s, u"refemp"_s}));
    const QStringList janeiro = OrdemSagres(1);
    EXPECT_EQ(janeiro.size(), 46);
    EXPECT_EQ(janeiro.indexOf(u"consini"_s), janeiro.indexOf(u"concibanco"_s) + 1);
    EXPECT_EQ(OrdemSagres(0), marco);
    EXPECT_EQ(OrdemSagres(13), (QStringList{u"SalCont"_s, u"Salbanco"_s, u"Button3"_s}));
}

TEST(SagresGeracao, StubWritersRunInOrderAndTheEndFollowsTheFindings)
{
    struct Caso {
        const char *nome;
        QString classeDoEscritor;   // the class the stub logs; "" none
        bool relatorio;
        bool sucesso;
    };
    for (const Caso &c : std::initializer_list<Caso>{
             {"nothing logged", QString(), false, true},
             {"a warning is dropped before the report", u"Aviso"_s, false, true},
             {"lower-case erro counts as a warning", u"erro"_s, false, true},
             {"an error shows the report", u"Erro"_s, true, false},
         }) {
        Ambiente a;
        QStringList cliques;
        EscritoresSagres stubs;
        for (const QString &botao : OrdemSagres(3))
            stubs[botao] = [&, botao](platform::Database &db, ContextoSagres &ctx) {
                cliques << botao;
                if (botao == u"Empenho"_s && !c.classeDoEscritor.isEmpty())
                    GravaErroSagres(ctx, db, c.classeDoEscritor, u"Gestor"_s, u"Gestor"_s, {}, u"x"_s, {}, {}, 1);
            };
        int relatorios = 0;
        const FimSagres fim = GeraSagres(a.db(), a.ctx, [&] { ++relatorios; }, stubs);
        EXPECT_EQ(cliques, OrdemSagres(3)) << c.nome;
        EXPECT_EQ(relatorios, c.relatorio ? 1 : 0) << c.nome;
        EXPECT_EQ(fim, c.sucesso ? FimSagres::Concluida : FimSagres::ComErros) << c.nome;
        EXPECT_EQ(a.prompt.texts(), c.sucesso ? QStringList{u"Arquivo Sagres Gerados na Pasta "_s + a.ctx.PastaSaida}
                                              : QStringList{})
            << c.nome;
        EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SIM_ERROS WHERE OCORRENCIA3 = 'Aviso'"_s), 0) << c.nome;
        EXPECT_EQ(a.ctx.QuantidadeAvisos, c.classeDoEscritor == u"erro"_s || c.classeDoEscritor == u"Aviso"_s ? 1 : 0)
            << c.nome;
    }
}

TEST(SagresGeracao, AMissingWriterIsAnErrorAndNoSuccess)
{
    Ambiente a;
    int relatorios = 0;
    EXPECT_EQ(GeraSagres(a.db(), a.ctx, [&] { ++relatorios; }), FimSagres::ComErros);
    EXPECT_EQ(relatorios, 1);
    EXPECT_TRUE(a.achados().contains(u"Erro|Arquivos do SAGRES|Geradores|orc2017|Gerador orc2017 indisponível|"
                                     "orc2017|"_s));
    EXPECT_TRUE(a.prompt.texts().isEmpty());
    // The writers built wrote their files.
    EXPECT_TRUE(QFile::exists(a.pasta() + u"/123456032017Empenhos.txt"_s));
    EXPECT_TRUE(QFile::exists(a.pasta() + u"/123456032017EmpenhoReforco.txt"_s));
}

TEST(SagresGeracao, AnInvalidCodeOrNoCompetenceChangesNothing)
{
    for (const char *codigo : {"12345", "12a456"}) {
        Ambiente a;
        a.sql(u"INSERT INTO SGR_EMPENHO_ESTORNO (ESTE_ANO, ESTE_UROC, ESTE_NUMERO_EMPENHO, ESTE_NUMERO, MESANO) "
              "VALUES ('2017', '1', '1', '1', '032017')"_s);
        a.ctx.CodigoUnidadeTce = QString::fromLatin1(codigo);
        EXPECT_EQ(GeraSagres(a.db(), a.ctx, [] {}, {}), FimSagres::CodigoInvalido);
        EXPECT_EQ(a.prompt.texts(), QStringList{u"Código da Entidade Inválido"_s});
        EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO"_s), 1);
    }
    Ambiente a;
    a.ctx.Competencia = -1;
    EXPECT_EQ(GeraSagres(a.db(), a.ctx, [] {}, {}), FimSagres::SemCompetencia);
    EXPECT_EQ(a.prompt.texts(), QStringList{u"Escolha a Competência"_s});
}

TEST(SagresEmpenhos, TheFilesOfTheFixtureByteForByte)
{
    Ambiente a;
    empenhosDoFixture(a);
    for (const TipoSagres *tipo : {&TipoEmpenhoSagres(), &TipoEstornoEmpenhoSagres()})
        EscreveTipoSagres(a.db(), a.ctx, *tipo);
    EXPECT_EQ(a.arquivo(u"123456032017Empenhos.txt"_s), esperado(u"123456032017Empenhos.txt"_s));
    EXPECT_EQ(a.arquivo(u"123456032017EmpenhoEstorno.txt"_s), esperado(u"123456032017EmpenhoEstorno.txt"_s));
    const QStringList achados = a.achados();
    ASSERT_EQ(achados.size(), 3) << achados.join(u'\n').toStdString();
    EXPECT_EQ(achados[0], u"Erro|Empenho|Empenho|Histórico|Histórico do empenho contém menos de 50 caracteres|"
                          "Serviço prestado! conforme contrato numero 12/20170#|12"_s);
    EXPECT_EQ(achados[1], u"Erro|Empenho|Ordenador||Não encontrado ordenador para este enpenho|12|12"_s);
    EXPECT_TRUE(achados[2].startsWith(u"Erro|Gestor|Gestor||"_s)) << achados[2].toStdString();
    EXPECT_TRUE(achados[2].endsWith(u"|0003/001|0003/001"_s)) << achados[2].toStdString();
    EXPECT_EQ(a.ctx.ArquivosGerados, 2);
    EXPECT_EQ(a.ctx.QuantidadeErros, 3);
}

TEST(SagresEmpenhos, ARerunGivesTheSameLinesAndEmptyKindsGiveEmptyFiles)
{
    Ambiente a;
    empenhosDoFixture(a);
    EscreveTipoSagres(a.db(), a.ctx, TipoEmpenhoSagres());
    // The lines come back in the order the database returns them: the same lines.
    const auto linhas = [&] {
        QList<QByteArray> l = a.arquivo(u"123456032017Empenhos.txt"_s).split('\n');
        std::sort(l.begin(), l.end());
        return l;
    };
    const QList<QByteArray> primeiro = linhas();
    LimpaCompetenciaSagres(a.db(), a.ctx);
    EscreveTipoSagres(a.db(), a.ctx, TipoEmpenhoSagres());
    EXPECT_EQ(linhas(), primeiro);
    EXPECT_EQ(primeiro.size(), 5);
    for (int vez = 0; vez < 2; ++vez)
        EscreveTipoSagres(a.db(), a.ctx, TipoReforcoEmpenhoSagres());
    EXPECT_TRUE(QFile::exists(a.pasta() + u"/123456032017EmpenhoReforco.txt"_s));
    EXPECT_EQ(a.arquivo(u"123456032017EmpenhoReforco.txt"_s), QByteArray());
    // "Loa" selects no month: three empty files.
    a.ctx.Competencia = 0;
    a.ctx.MesAno = u"002017"_s;
    for (const TipoSagres *tipo : TiposSagres())
        EscreveTipoSagres(a.db(), a.ctx, *tipo);
    for (const char *nome : {"002017Empenhos.txt", "002017EmpenhoEstorno.txt", "002017EmpenhoReforco.txt"}) {
        const QString arquivo = a.pasta() + u"/123456"_s + QString::fromLatin1(nome);
        EXPECT_TRUE(QFile::exists(arquivo)) << nome;
        EXPECT_EQ(QFileInfo(arquivo).size(), 0) << nome;
    }
}

TEST(SagresQuadro, EachRefusalHandlingOfADuplicateKey)
{
    // A kind staging two cancellations of one key (the same commitment and note).
    struct Caso {
        RecusaSagres recusa;
        const char *achado;   // the finding of the duplicate; "" none
        const char *valor;    // the staged amount
    };
    for (const Caso &c : std::initializer_list<Caso>{
             {RecusaSagres::Aviso, "Aviso|T|R|C|Registro já Existe no Banco|o1|o2", "100.0000"},
             {RecusaSagres::Acumula, "", "105.0000"},
             {RecusaSagres::Silencio, "", "100.0000"},
             {RecusaSagres::Erro, "Erro|T|R|C|", "100.0000"},
         }) {
        Ambiente a;
        empenhosDoFixture(a);
        TipoSagres tipo = TipoEstornoEmpenhoSagres();
        tipo.recusa = c.recusa;
        tipo.textosRecusa = [](const LinhaSagres &) { return TextosRecusaSagres{u"T"_s, u"R"_s, u"C"_s, u"o1"_s, u"o2"_s}; };
        tipo.chave = QStringList{u"ESTE_UROC"_s, u"ESTE_NUMERO_EMPENHO"_s, u"ESTE_NUMERO"_s, u"ESTE_ANO"_s};
        tipo.colunaValor = u"ESTE_VALOR"_s;
        EscreveTipoSagres(a.db(), a.ctx, tipo);
        const QStringList achados = a.achados();
        if (QByteArray(c.achado).isEmpty()) {
            EXPECT_TRUE(achados.isEmpty()) << achados.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(achados.size(), 1) << c.achado;
            EXPECT_TRUE(achados[0].startsWith(QString::fromUtf8(c.achado))) << achados[0].toStdString();
        }
        EXPECT_EQ(Currency::fromVariant(a.db().scalar(u"SELECT ESTE_VALOR FROM SGR_EMPENHO_ESTORNO"_s)).toDecimalString(),
                  QString::fromLatin1(c.valor))
            << c.achado;
        EXPECT_EQ(a.conta(u"SELECT COUNT(*) FROM SGR_EMPENHO_ESTORNO"_s), 1);
    }
}
