/*
 * Builds the frame shared by the ledger kinds and gives each kind a click writer that takes its
 * profile from the context, turns it into a column table and runs it through ExecutaRegistroSim.
 * The writers are registered by button name and the combined run looks them up by the same
 * strings, so a key must change in both places.
 */
#include "BalancetesSim.h"

#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimPreparacao.h"

DescricaoRegistroSim DescricaoRazaoSim(const QString &codigo, const QString &prefixo, const QString &nome,
                                       const QString &ordem, const QString &titulo, const QString &passo,
                                       const QStringList &foraNoConsorcio)
{
    DescricaoRegistroSim d;
    d.arquivo = {codigo, prefixo, QStringLiteral("BAL"), nome, QStringLiteral("B"), ordem};
    d.titulo = titulo;
    d.passo = passo;
    // Prefix "BB" with code "306" gives SIM_BB306.
    d.tabela = QStringLiteral("SIM_") + prefixo + codigo;
    d.colunaCompetencia = prefixo + QStringLiteral("_COMPETENCIA");
    // A default that a kind may replace after this call, as BB 306 does from its profile.
    d.leituraPorGoverno = true;
    d.contadorLeitura = 100;
    // Every entity type, the consortium included, registers its file.
    d.destino = DestinoArquivoSim::Saida;
    QStringList fora{prefixo + QStringLiteral("_UNIDADE_GESTORA")};
    fora << foraNoConsorcio;
    d.linhaConsorcio = DescricaoRegistroSim::LinhaConsorcio{prefixo + QStringLiteral("_EXERCICIO"), fora};
    // Holds the head columns alone; the kind appends its own after them.
    d.elementos = elemento::cabecalho(prefixo, codigo);
    return d;
}

Currency SaldoPorNaturezaSim(const QString &natureza, const Currency &inicial, const Currency &debitos,
                             const Currency &creditos)
{
    // With nature "C", opening 100, debits 30 and credits 50 give 120. An empty nature also takes
    // this branch.
    return natureza == QLatin1String("D") ? inicial + debitos - creditos : inicial - debitos + creditos;
}

void bb306Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoBancosBB306(PerfilSim::de(ctx)), ctx, db);
}

void ba308Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoDespesaBA308(PerfilSim::de(ctx)), ctx, db);
}

void be2018Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoReceitaBE307(PerfilSim::de(ctx)), ctx, db);
}

void be307Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoReceitaBE307Anterior(PerfilSim::de(ctx)), ctx, db);
}

void SpeedButton1Click(SimContexto &ctx, platform::Database &db)
{
    for (const char *botao : {"bb306", "ba308", "be2018"}) {
        // A name not registered for this window is skipped, and the closing message still appears.
        if (const EscritorSim *escritor = EscritoresSim().procura(QString::fromLatin1(botao), JanelaSimAntiga))
            (*escritor)(ctx, db);
    }
    SimInforma(QStringLiteral("ok"));
}

void RegistraEscritoresBalancetes(RegistroEscritoresSim &registro)
{
    // Both windows: each writer takes its profile from the context.
    registro.registra(QStringLiteral("bb306"), bb306Click, JanelasSimTodas);
    registro.registra(QStringLiteral("ba308"), ba308Click, JanelasSimTodas);
    registro.registra(QStringLiteral("be2018"), be2018Click, JanelasSimTodas);
    // The combined run takes its revenue balance from be2018, not from this writer.
    registro.registra(QStringLiteral("be307"), be307Click, JanelaSimAntiga);
}
