// The window's tools that no control shows: "Fontes" and "EVENTO".
#include "AmbienteEcontas.h"

#include "econtas/EcontasFerramentas.h"

TEST(EcontasFerramentas, FontesRenumeradasPorVinculacao)
{
    AmbienteEcontas amb(2021);
    amb.db().runScript(QStringLiteral(
        "INSERT INTO FONTERECURSO (FONCOD, FONVINCULACAO, FONESPECIFICACAO) VALUES ('0100', '9', '77');"
        "INSERT INTO FONTERECURSO (FONCOD) VALUES ('0200');"
        "INSERT INTO FONTERECURSO (FONCOD) VALUES ('1100');"
        "INSERT INTO FONTERECURSO (FONCOD) VALUES ('0101');"));
    amb.prompt.answer(true);
    AjustaFontesEcontas(amb.ctx, amb.db());
    QStringList fontes;
    platform::Query q = amb.db().query(
        QStringLiteral("SELECT FONCOD, FONVINCULACAO, FONESPECIFICACAO FROM FONTERECURSO ORDER BY FONCOD"));
    q.exec();
    while (q.next())
        fontes << q.text(QStringLiteral("FONCOD")) + QLatin1Char(' ') + q.text(QStringLiteral("FONVINCULACAO"))
                      + QLatin1Char(' ') + q.text(QStringLiteral("FONESPECIFICACAO"));
    EXPECT_EQ(fontes, (QStringList{QStringLiteral("0100 1 01"), QStringLiteral("0101 1 02"),
                                   QStringLiteral("0200 2 01"), QStringLiteral("1100 1 03")}));
    EXPECT_EQ(amb.prompt.texts(), (QStringList{QStringLiteral("Confirma a alteração na Vinculação das Fontes??"),
                                               QStringLiteral("Fontes Ajustadas")}));
}

TEST(EcontasFerramentas, FontesSemConfirmacaoFicam)
{
    AmbienteEcontas amb(2021);
    amb.db().exec(QStringLiteral("INSERT INTO FONTERECURSO (FONCOD, FONVINCULACAO) VALUES ('0100', '9')"));
    amb.prompt.answer(false);
    AjustaFontesEcontas(amb.ctx, amb.db());
    EXPECT_EQ(amb.db().scalar(QStringLiteral("SELECT FONVINCULACAO FROM FONTERECURSO")).toString(), QStringLiteral("9"));
}

TEST(EcontasFerramentas, ReferencialDasContasAnaliticas)
{
    AmbienteEcontas amb(2021);
    amb.db().runScript(QStringLiteral(
        "INSERT INTO AUX_DESPESAS_ECONTAS VALUES ('33903000', 'Material de consumo', 'S');"
        "INSERT INTO AUX_DESPESAS_ECONTAS VALUES ('339030', 'Grupo', 'N');"
        "INSERT INTO AUX_DESPESAS_ECONTAS VALUES ('31901100', 'Vencimentos e vantagens fixas - pessoal civil e "
        "demais vantagens do quadro', 'S');"));
    GeraReferencialEcontas(amb.ctx, amb.db());
    QStringList linhas;
    platform::Query q = amb.db().query(QStringLiteral("SELECT * FROM ECONTAS_REFERENCIAL ORDER BY CODIGO"));
    q.exec();
    while (q.next())
        linhas << QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(q.text(QStringLiteral("CODIGO")), q.text(QStringLiteral("OPERACAO")),
                           q.text(QStringLiteral("DESCRICAO")), q.text(QStringLiteral("IDENTIFICADOR")),
                           q.text(QStringLiteral("IDENTIFICADOR2")));
    EXPECT_EQ(linhas, (QStringList{
                          QStringLiteral("2268|2|Vencimentos e vantagens fixas - pessoal civil e demais vanta|31901100|2000"),
                          QStringLiteral("2269|2|Material de consumo|33903000|2000")}));
    EXPECT_EQ(amb.ctx.controles.situacao, QStringLiteral("33903000"));
}

TEST(EcontasFerramentas, ResumoDosDebitosPorLancamento)
{
    AmbienteEcontas amb(2021);
    amb.db().runScript(QStringLiteral(
        "INSERT INTO REG100 (TIPOREGISTRO, OPERACAO_CONTABIL, BRANCO2, VELOTESTE) "
        "VALUES ('100', 'D', 'Receita Orçamentária DED', 1234.50);"
        "INSERT INTO REG100 (TIPOREGISTRO, OPERACAO_CONTABIL, BRANCO2, VELOTESTE) "
        "VALUES ('100', 'D', 'Receita Orçamentária DED', 10.25);"
        "INSERT INTO REG100 (TIPOREGISTRO, OPERACAO_CONTABIL, BRANCO2, VELOTESTE) "
        "VALUES ('100', 'C', 'Receita Orçamentária DED', 99);"
        "INSERT INTO REG100 (TIPOREGISTRO, OPERACAO_CONTABIL, BRANCO2, VELOTESTE) "
        "VALUES ('100', 'D', 'Liquidação da Despesa ', 5);"));
    const QStringList linhas = RelatorioResumoEcontas(amb.ctx, amb.db()).prepare().lines();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Receita Orçamentária DED 1.244,75"))) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("Liquidação da Despesa 5,00")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Total Geral 1.249,75")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("PREFEITURA MUNICIPAL DE BELÉM")));
}
