// The partnerships signed in the month: terms of collaboration of the health
// fund with a civil society organisation, each a contract of its own with its
// base term in force to the year's end.
#include "GeradorMesSimInterno.h"

namespace gerador_mes {

// Registers one organisation, then writes for each partnership a row in CONTRATOS and its base
// term in ADITIVOCONTRATO. The two rows share one code and one date, and the contracts all name
// the same organisation and the same unit.
void Gerador::parcerias()
{
    Insercao pessoa(db, QStringLiteral("PESSOA"),
                    QStringLiteral("PESCOD, PESNOME, PESTIPO, PESCNPJ, PESENDERECO, PESBAIRRO, PESCEP, PESCIDADE, PESUF, "
                                   "PESTELEFONE, PESCADASTRO, PESREPRESENTANTE, PESCPFREPRESENTANTE"));
    // Comes before the loop because the contracts refer to it by OrganizacaoSocial.
    pessoa.linha({OrganizacaoSocial, QStringLiteral("Associação Beneficente Amigos da Saúde de Serra Azul"), 1,
                  cnpjDe(41000001), QStringLiteral("Rua São Francisco, 210"), QStringLiteral("Centro"),
                  QStringLiteral("62900000"), QStringLiteral("1"), QStringLiteral("CE"), QStringLiteral("8835551210"),
                  inicioAno(), QStringLiteral("Marta Regina Saraiva"), cpfDe(300000001LL)});
    Insercao contrato(db, QStringLiteral("CONTRATOS"),
                      QStringLiteral("CTRCOD, CTRNUMERO, CTRTIPO, CTRDATA, CTRORGAO, CTRUNIDADE, CTRGESTOR, CTRPESSOA"));
    Insercao termo(db, QStringLiteral("ADITIVOCONTRATO"),
                   QStringLiteral("ADCCOD, ADCCONTRATO, ADCADITIVO, ADCMODALIDADE, ADCASSINATURA, ADCINICIO, ADCFINAL, "
                                  "ADCOBJETO, ADCJUSTIFICATIVA, ADCVALOR"));
    const Unidade &saude = Unidades[4];
    const int tipoColaboracao = 4;
    for (int k = 0; k < parceriasDoMes(); ++k) {
        // Counts from just above PrimeiraParceria, while the printed number counts from 1: the
        // first is PrimeiraParceria + 1 and reads TC001 before the year.
        const int codigo = PrimeiraParceria + k + 1;
        const QDate data = dia(7 + k);
        contrato.linha({codigo, QStringLiteral("TC%1/%2").arg(zeros(k + 1, 3)).arg(g.exercicio), tipoColaboracao, data,
                        QString::fromLatin1(saude.orgao), QString::fromLatin1(saude.codigo), 2, OrganizacaoSocial});
        // The 0 in ADCADITIVO marks the base term, in force from the day it is signed. The value
        // stays between 12000000 and 17999999: k = 1 gives 12007321, and k = 820 wraps round to
        // 12003220. The LL suffix makes the product 64-bit before the remainder is taken.
        termo.linha({codigo, codigo, 0, QStringLiteral("1"), data, data, QDate(g.exercicio, 12, 31),
                     QStringLiteral("Atendimento domiciliar a idosos acamados do território %1 do município").arg(k + 1),
                     QStringLiteral("Ampliar a atenção básica com a experiência da organização no território"),
                     dinheiro(12000000 + (k * 7321LL) % 6000000)});
    }
}

} // namespace gerador_mes
