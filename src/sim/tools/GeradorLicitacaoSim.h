#pragma once
// The stand-alone procurement generator's writers of tenders, publications,
// bidders, items, appropriations, contracts and contracted parties: the
// generator era of each procurement kind, reading the procurement program's
// SCI_ tables (and CONTRATOS/ADITIVOCONTRATO) of the competence's month. The
// seven tender kinds only stage; "Final TXT" writes their files from the
// staged rows. The two contract kinds write their files at once.
#include "sim/blocks/licitacao/LicitacaoSim.h"

#include <QString>
#include <vector>

DescricaoRegistroSim GeradorLicitacoesLI501();
DescricaoRegistroSim GeradorPublicacoesPE502();
DescricaoRegistroSim GeradorLicitantesLT505();
DescricaoRegistroSim GeradorItensTL506();
DescricaoRegistroSim GeradorDotacoesDL507();
DescricaoRegistroSim GeradorContratosCO511();
DescricaoRegistroSim GeradorContratadosCT513();

// The publication sequence over consecutive source rows: one more for a row
// of the tender just staged, 1 again for a row of another tender.
class SequenciaPublicacaoSim {
public:
    int proxima(const QString &numeroLicitacao);

private:
    int m_sequencia = 0;
    QString m_ultimo;
    bool m_algum = false;
};

// The process modality of a tender's modality code: 3 "D", 2 "I", above 9
// "R", any other "N"; and the competitive tender's SIM modality.
QString ModalidadeProcessoGeradorSim(int licModalidade);
QString ModalidadeGeradorSim(int licModalidade);

// "Final TXT": the seven tender kinds' files read back from the competence's
// staged rows (commissions, members, tenders, publications, bidders, items,
// appropriations), each registered in the generator's form.
std::vector<DescricaoRegistroSim> FinalGeradorLicitacaoSim();
void FinalSimLicitacaoClick(SimContexto &ctx, platform::Database &db);
