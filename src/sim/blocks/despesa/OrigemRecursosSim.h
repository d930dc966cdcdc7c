#pragma once
// Origin of the resources of commitments (kind 608, RP<YYYY><MM>.DCD) of the
// older SIM window, 2010 to 2014: one staged row per resource origin of each
// commitment of the month and one file, registered with its sum. The 2010
// form carries the commitment's agreement date and code, the 2011-2014 form
// the origin's agreement number and the reference month.
#include "sim/blocks/despesa/DocumentosDespesaSim.h"

class RegistroEscritoresSim;

// The form of the competence year: 2010, or 2011 to 2014.
DescricaoRegistroSim DescricaoOrigemRecursosOR608(const PerfilSim &perfil);
// The 2009 layout (step 33, file RP): the register's "B" "23", refusals of "Origem de Recurso".
// The 2009 audit's form (TPENVIO "A", the unit filter OOUU on the source and
// the read-back, the competence's sum): an agreement whatever the resource
// type, only the origins of commitments it staged whole in the competence.
// The 2010 audit's form: the agreement by the resource type, only the origins
// of commitments with an audit row of any competence, findings named by the record.
DescricaoRegistroSim DescricaoOrigemRecursos2009OR608(const PerfilSim &perfil = PerfilSim{2009, false},
                                                     const QString &filtro = {});

void RP608Click(SimContexto &ctx, platform::Database &db);
void RP2011Click(SimContexto &ctx, platform::Database &db);

// RP608 and RP2011, for the older window.
void RegistraEscritoresOrigemRecursos(RegistroEscritoresSim &registro);
