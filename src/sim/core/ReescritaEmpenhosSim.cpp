/*
 * Turns the description of the commitments writer into a rewrite run and registers it under a
 * button of the older window only.
 */
#include "ReescritaEmpenhosSim.h"

#include "sim/blocks/despesa/DocumentosDespesaSim.h"
#include "sim/blocks/despesa/EmpenhosSim.h"
#include "sim/core/OrdemEscritoresSim.h"

DescricaoRegistroSim DescricaoReescritaEmpenhosSim()
{
    // The older window's commitments before 2015 carry the 38 fields.
    DescricaoRegistroSim escritor = DescricaoEmpenhosNE601(PerfilSim{2014, false});
    // These changes come before ReescritaSim, which builds d from escritor; made afterwards, they
    // would not reach d.
    escritor.colunaCompetencia = QStringLiteral("NE_COMPETENCIA");
    escritor.leituraAnoMes = false;
    escritor.leituraEnvio.clear();
    escritor.leituraPorGoverno = false;
    escritor.condicaoLeitura.clear();
    DescricaoRegistroSim d = ReescritaSim(escritor);
    d.contadorLeitura = 100;
    d.colunasSomatorio = {QStringLiteral("NE_VALOR_EMPENHO")};
    return d;
}

void BitBtn1Click(SimContexto &ctx, platform::Database &db)
{
    // Built at the first click and kept for later ones, which works because the description takes
    // nothing from ctx.
    static const DescricaoRegistroSim d = DescricaoReescritaEmpenhosSim();
    ExecutaRegistroSim(d, ctx, db);
}

void RegistraReescritaEmpenhos(RegistroEscritoresSim &registro)
{
    registro.registra(QStringLiteral("BitBtn1"), BitBtn1Click, JanelaSimAntiga);
}
