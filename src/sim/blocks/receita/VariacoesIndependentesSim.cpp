/*
 * Builds on first use the import description that pairs each field of a VI 806 line, in file
 * order, with its SIM_VI806 column, and returns the same object on later calls.
 */
#include "VariacoesIndependentesSim.h"

const TipoImportacaoSim &TipoVariacoesIndependentesVI806()
{
    static const TipoImportacaoSim t = [] {
        TipoImportacaoSim t = TipoImportacaoSimDe(
            "VI", "806", QString::fromUtf8("Variações Independentes da execução Orçamentária VI-806"), "45/66",
            QString::fromUtf8("VARIAÇÕES INDEPENDENTES"),
            {texto("VI_TIPO_DOCUMENTO", 3), texto("VI_CODIGO_MUNICIPIO", 3), inteiro("VI_EXERCICIO"),
             texto("VI_CODIGO_ORGAO", 2), texto("VI_CODIGO_UNIDADE", 2), inteiro("VI_CODIGO_CONTA_EXTRA"),
             inteiro("VI_DATA_LANCAMENTO"), inteiro("VI_DATA_REFERENCIA"), decimal("VI_VALOR"),
             texto("VI_HISTORICO", 512)});
        // Set after the common builder has run, so that these three values stand.
        t.extensao = QStringLiteral("OUT");
        t.comGoverno = false;
        t.textoVazio = true;
        return t;
    }();
    return t;
}
