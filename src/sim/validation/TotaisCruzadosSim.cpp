#include "TotaisCruzadosSim.h"

#include "platform/Database.h"
#include "sim/validation/VerificacaoSim.h"

namespace {

const QString Governo = QStringLiteral(" AND GOVERNO = :pGOV");

QString soma(const QString &expressao, const QString &tabela, const QString &condicao)
{
    return QStringLiteral("SELECT SUM(%1) AS SOMA FROM %2 WHERE %3").arg(expressao, tabela, condicao);
}

QString doMes(const QString &expressao, const QString &tabela, const QString &competencia)
{
    return soma(expressao, tabela, competencia + QStringLiteral(" = :PARAM1") + Governo);
}

// Documents of the reference month and exercise, whatever their competence.
QString doMesDeReferencia(const QString &expressao, const QString &tabela, const QString &prefixo)
{
    return soma(expressao, tabela,
                QStringLiteral("%1_DATA_REFERENCIA = :ANOMES AND %1_EXERCICIO = :EXORC").arg(prefixo) + Governo);
}

Currency leSoma(VerificadorSim &v, const QString &sql)
{
    platform::Query q = v.banco().query(sql);
    ParametrosVerificacaoSim(v.contexto(), q, sql);
    q.exec();
    return q.next() ? q.money(QStringLiteral("SOMA")) : Currency();
}

QString preenche(QString modelo, const QString &b, const QString &d)
{
    return modelo.replace(QStringLiteral("{B}"), b).replace(QStringLiteral("{D}"), d);
}

}

const std::vector<TotalCruzadoSim> &TotaisCruzadosSim()
{
    static const std::vector<TotalCruzadoSim> totais = {
        {.balanco = doMes(QStringLiteral("RX_ARRECADA_MES"), QStringLiteral("SIM_RX303"), QStringLiteral("RX_COMPETENCIA")),
         .documento = doMes(QStringLiteral("TX_VALOR"), QStringLiteral("SIM_TX403"), QStringLiteral("TX_COMPETENCIA")),
         .tabela = QStringLiteral("Receita Extra"),
         .relacao = QStringLiteral("Balancete"),
         .campo = QStringLiteral("Valor"),
         .erro = QStringLiteral("Valor dos Talões Extra difere do total do Balancete"),
         .ocorrencia1 = QStringLiteral("{B}"),
         .ocorrencia2 = QStringLiteral("{D}")},
        {.balanco = doMes(QStringLiteral("BD_EMPENHADO_MES"), QStringLiteral("SIM_BD302"), QStringLiteral("BD_COMPETENCIA")),
         .documento = doMes(QStringLiteral("NE_VALOR_EMPENHO"), QStringLiteral("SIM_NE601"), QStringLiteral("NE_COMPETENCIA")),
         .passoDepois = true,
         .tabela = QStringLiteral("601-Empenhos"),
         .relacao = QStringLiteral("302-Balancete"),
         .campo = QStringLiteral("Valor Empenhado"),
         .erro = QStringLiteral("O Total empenhado nas Notas de Empenho  ({D}) difere do total empenhado no Balancete ({B})"),
         .ocorrencia1 = QStringLiteral("{D}"),
         .ocorrencia2 = QStringLiteral("{B}")},
        {.balanco = doMes(QStringLiteral("BD_LIQUIDADO_MES"), QStringLiteral("SIM_BD302"), QStringLiteral("BD_COMPETENCIA")),
         .documento = doMesDeReferencia(QStringLiteral("LQ_VALOR_LIQUIDADO"), QStringLiteral("SIM_LQ612"), QStringLiteral("LQ")),
         .passoDepois = true,
         .tabela = QStringLiteral("612-Liquidação"),
         .relacao = QStringLiteral("302-Balancete"),
         .campo = QStringLiteral("Valor Liquidado"),
         .erro = QStringLiteral("O Total Liquidado nas Liquidações  ({D}) difere do total Liquidado no Balancete ({B})"),
         .ocorrencia1 = QStringLiteral("{D}"),
         .ocorrencia2 = QStringLiteral("{B}")},
        {.balanco = doMes(QStringLiteral("BD_PAGO_MES"), QStringLiteral("SIM_BD302"), QStringLiteral("BD_COMPETENCIA")),
         .documento = doMesDeReferencia(QStringLiteral("NP_VALOR_NOTA"), QStringLiteral("SIM_NP604"), QStringLiteral("NP")),
         .passoDepois = true,
         .tabela = QStringLiteral("604-Pagamentos"),
         .relacao = QStringLiteral("302-Balancete"),
         .campo = QStringLiteral("Valor Pago"),
         .erro = QStringLiteral("O Total Pago nas Notas de Pagamento  ({D}) difere do total Pago no Balancete ({B})"),
         .ocorrencia1 = QStringLiteral("{D}"),
         .ocorrencia2 = QStringLiteral("{B}")},
        {.balanco = doMes(QStringLiteral("BR_ARECADADO_MES"), QStringLiteral("SIM_BR301"), QStringLiteral("BR_COMPETENCIA")),
         .documento = doMes(QStringLiteral("TR_VALOR"), QStringLiteral("SIM_TR401"), QStringLiteral("TR_COMPETENCIA")),
         .passoDepois = true,
         .tabela = QStringLiteral("401-Talões"),
         .relacao = QStringLiteral("301-Balancete"),
         .campo = QStringLiteral("Valor Arrecadado"),
         .erro = QStringLiteral("O Total Arrecadado nos Talões de Receita ({D}) difere do total do Balancete ({B})"),
         .ocorrencia1 = QStringLiteral("{D}"),
         .ocorrencia2 = QStringLiteral("{B}")},
        {.balanco = doMes(QStringLiteral("DX_PAGO_MES"), QStringLiteral("SIM_DX304"), QStringLiteral("DX_COMPETENCIA")),
         .documento = doMes(QStringLiteral("XD_VALOR_DESPESA"), QStringLiteral("SIM_XD614"), QStringLiteral("XD_COMPETENCIA")),
         .tabela = QStringLiteral("614-Desp. Extra"),
         .relacao = QStringLiteral("304-Balancete"),
         .campo = QStringLiteral("Valor pago"),
         .erro = QStringLiteral("O Total pago extra ({D}) difere do total do Balancete ({B})"),
         .ocorrencia1 = QStringLiteral("{D}"),
         .ocorrencia2 = QStringLiteral("{B}")},
        // The credit kinds belong to the entity as a whole: no governo condition.
        {.balanco = soma(QStringLiteral("CA_VALOR_ANULACAO"), QStringLiteral("SIM_CA701"),
                         QStringLiteral("CA_COMPETENCIA = :PARAM1")),
         .documento = soma(QStringLiteral("FA_VALOR_ANULACAO"), QStringLiteral("SIM_FA702"),
                           QStringLiteral("FA_COMPETENCIA = :PARAM1")),
         .apenasExecutivo = true,
         .passoAntes = true,
         .tabela = QStringLiteral("701-Abertura de Créditos"),
         .relacao = QStringLiteral("Fontes"),
         .campo = QStringLiteral("Valor da Abertura"),
         .erro = QStringLiteral("O Valor Total de abertura de Créditos por anulação ({B}) difere do total do Total anulado ({D})"),
         .ocorrencia1 = QStringLiteral("{B}"),
         .ocorrencia2 = QStringLiteral("{D}")},
        // A credit row with one of its four amounts null adds nothing.
        {.balanco = soma(QStringLiteral("CA_VALOR_ANULACAO + CA_VALOR_OPE_FINAN + CA_VALOR_EXCESSO + CA_VALOR_SUPERAVITE"),
                         QStringLiteral("SIM_CA701"),
                         QStringLiteral("CA_COMPETENCIA = :PARAM1 AND CA_TIPO_CREDITO IN ('E', 'X')")),
         .documento = soma(QStringLiteral("EP_VALOR"), QStringLiteral("SIM_EP2004"),
                           QStringLiteral("EP_COMPETENCIA = :PARAM1 AND COALESCE(TPENVIO, '') <> 'F'")),
         .apenasExecutivo = true,
         .passoAntes = true,
         .tabela = QStringLiteral("701-Abertura de Créditos"),
         .relacao = QStringLiteral("Orçamento"),
         .campo = QStringLiteral("Valor da Abertura"),
         .erro = QStringLiteral("O Valor Total de abertura de Créditos Extras e/ou Especiais ({B}) difere do Total do "
                                "decreto extra e/ou especial  ({D})"),
         .ocorrencia1 = QStringLiteral("{B}"),
         .ocorrencia2 = QStringLiteral("{D}")},
    };
    return totais;
}

void VerificaTotaisCruzadosSim(VerificadorSim &v, const std::vector<TotalCruzadoSim> &totais)
{
    for (const TotalCruzadoSim &t : totais) {
        if (t.apenasExecutivo && v.contexto().TipoGovernoSim != 1)
            continue;
        if (t.passoAntes)
            v.passo();
        v.item();
        const Currency balanco = leSoma(v, t.balanco);
        const Currency documento = leSoma(v, t.documento);
        if (balanco != documento) {
            const QString b = balanco.formatBr();
            const QString d = documento.formatBr();
            v.achado(OcorrenciaErro, t.tabela, t.relacao, t.campo, preenche(t.erro, b, d), preenche(t.ocorrencia1, b, d),
                     preenche(t.ocorrencia2, b, d), v.linha());
        }
        if (t.passoDepois)
            v.passo();
    }
}
