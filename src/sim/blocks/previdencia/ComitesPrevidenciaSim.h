#pragma once
// The pension regime's investment committees (CI 965) and councils (CN 968),
// one description shape, and their members (MI 966, ME 969), another: each
// pair differs only in its data.
#include "sim/blocks/previdencia/PrevidenciaSim.h"

class RegistroEscritoresSim;

// A committee or council kind.
struct ComitePrevidenciaSim {
    QString letras;          // "CI"
    QString codigo;          // "965"
    QString titulo;
    QString passo;
    QString tabelaOrigem;    // COMITEINVESTIMENTORPPS
    QString chave;           // CINCOD
    QString prefixo;         // CIN: the source's column prefix
    QString sequencia;       // CINSEQUENCIALUO
    bool tipoConselho;       // the council type column (CN_TIPO_CONSELHO)
    QString tabelaAchado;    // TABELA of the findings
    QString relacaoDuplicado;
    QString relacaoOutra;
};
// A member kind.
struct MembroPrevidenciaSim {
    QString letras;           // "MI"
    QString codigo;           // "966"
    QString titulo;
    QString passo;
    QString tabelaOrigem;     // PESSOACOMITEINVESTIMENTORPPS
    QString prefixo;          // PCI: the source's column prefix
    const ComitePrevidenciaSim *comite;
    QString fimEmail;         // appended to the e-mail and the telephone (MI: one blank)
    QString tabelaAchado;     // TABELA of the missing committee's finding
    QString tabelaOutra;      // TABELA of any other refusal
    QString relacao;
    // The kind's own columns: after the member's CPF, after the telephone and
    // after the exit date.
    std::vector<ElementoSim> aposCpf;
    std::vector<ElementoSim> aposFone;
    std::vector<ElementoSim> aposSaida;
};

const ComitePrevidenciaSim &ComiteInvestimentoSim();
const ComitePrevidenciaSim &ConselhoPrevidenciaSim();
const MembroPrevidenciaSim &MembrosComiteInvestimentoSim();
const MembroPrevidenciaSim &MembrosConselhoPrevidenciaSim();

DescricaoRegistroSim DescricaoComitePrevidenciaSim(const ComitePrevidenciaSim &kind, const PerfilSim &perfil);
DescricaoRegistroSim DescricaoMembrosPrevidenciaSim(const MembroPrevidenciaSim &kind, const PerfilSim &perfil);

// The finding of a member whose committee or council is not staged.
inline const QString ComissaoNaoLocalizadaSim = QStringLiteral("Registro detalhe não localizado na Tabela Comisaão");

void CI965Click(SimContexto &ctx, platform::Database &db);
void MI2015Click(SimContexto &ctx, platform::Database &db);
void CN2015Click(SimContexto &ctx, platform::Database &db);
void ME2015Click(SimContexto &ctx, platform::Database &db);

void RegistraEscritoresComitesPrevidencia(RegistroEscritoresSim &registro);
