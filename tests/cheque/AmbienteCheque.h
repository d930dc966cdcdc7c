#pragma once
// A small database of one cheque of each kind: payment 5031, extra-budget
// movement 407 and remains-to-pay payment 99 on account 12, with their bank
// movements 88710 and 88711, signatories and the entity's city; and the
// settings file that points the program at it.
#include "TestSupport.h"

#include "platform/Database.h"

#include <QString>

namespace testing_support {

// The rows: payment 5031 of 1.500,00 dated 05/03/2024 and its neighbours.
inline void PreencheCheques(platform::Database &db)
{
    const char *linhas[] = {
        "INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE) VALUES (2, 'CÂMARA DE OUTRA', 'Outra Cidade')",
        "INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTCIDADE) VALUES (1, 'PREFEITURA MUNICIPAL DE SÃO JOÃO', "
        "'São João do Açude')",
        "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (10, 'Fornecedor Ação Ltda')",
        "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (11, 'Instituto de Previdência')",
        "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (12, 'Credor de Restos')",
        "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (20, 'José da Conceição')",
        "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (21, 'Maria Antônia Ordenadora da Silva Pereira')",
        "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (22, 'Ordenador Atual')",
        "INSERT INTO PESSOA (PESCOD, PESNOME) VALUES (23, 'Ordenador de Origem')",
        "INSERT INTO BANCO (BANCOD, BANNOME) VALUES (1, 'BANCO DO BRASIL S.A.')",
        "INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (7, 'CENTRO', 1234, '5', 1)",
        "INSERT INTO CONTA (CONCOD, CONBANCO, CONAGENCIA, CONNUMERO, CONDV, CONNOMECLATURA) "
        "VALUES (12, 1, 7, '0012345678', 'X', 'C/C Movimento FPM')",
        "INSERT INTO EMPENHO (EMPCOD, EMPORGAO, EMPUNIDADE, EMPPESSOA) VALUES (900, '02', '01', 10)",
        "INSERT INTO PAGAMENTO (PAGCOD, PAGEMPENHO, PAGDATA, PAGVALOR, PAGHISTORICO) VALUES (5031, 900, "
        "'2024-03-05', 1500, 'Pagamento da nota fiscal 123' || ASCII_CHAR(13) || ASCII_CHAR(10) || "
        "'referente a março' || ASCII_CHAR(10) || 'de 2024' || ASCII_CHAR(13) || ASCII_CHAR(10))",
        "INSERT INTO MOV_BANCO (MBACOD, MBANUMDOCUMENTO, MBADIGITO, MBAVALOR, MBAPAGAMENTO) "
        "VALUES (88710, '123456', '7', 1500.00, 5031)",
        "INSERT INTO MOVIMENTO_EXTRA (MOECOD, MOEORGAO, MOEUNIDADE, MOEDATA, MOEPESSOA, MOEHISTORICO) "
        "VALUES (407, '03', '02', '2024-04-10', 11, 'Repasse da contribuição')",
        "INSERT INTO MOV_BANCO (MBACOD, MBANUMDOCUMENTO, MBADIGITO, MBAVALOR, MBACODRECDESEXT) "
        "VALUES (88711, '654321', '0', 0.50, 407)",
        "INSERT INTO RPEMPENHO (RPECOD, RPEORGAO, RPEUNIDADE, RPEORGAOATUAL, RPEUNIDADEATUAL, RPEPESSOA) "
        "VALUES (50, '09', '01', '04', '01', 12)",
        "INSERT INTO RPPAGAMENTO (RPGCOD, RPGRPEMPENHO, RPGDATA, RPGHISTORICO) VALUES (99, 50, '2024-02-01', "
        "'Restos de 2023')",
        // Organ 02 unit 01 belongs to managing unit 5, whose treasurer and
        // ordering officer are in office in March 2024.
        "INSERT INTO UND_ORC_UND_GES (UOGORGAO, UOGUNIDADE, UOGUNIDADEGESTORA, UOGDATA) VALUES ('02', '01', 5, "
        "'2024-01-01')",
        "INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO) "
        "VALUES (1, 5, 20, 2, '2024-01-01')",
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO) VALUES ('02', '01', 21, '2024-01-01')",
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO) VALUES ('04', '01', 22, '2023-01-01')",
        "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOINICIO) VALUES ('09', '01', 23, '2023-01-01')",
    };
    for (const char *sql : linhas)
        db.exec(QString::fromUtf8(sql));
}

// varneo.ini under the root with section varneoCon on the database, then the
// raw windows-1252 bytes of resto.
inline void EscreveConfiguracao(const TempRoot &root, const TempDatabase &banco, const QByteArray &resto = {})
{
    root.write(QStringLiteral("quarvo/contabilidade/varneo.ini"),
               "[varneoCon]\r\nDriverName=Interbase\r\nDatabase=" + banco.path().toLocal8Bit()
                   + "\r\nUser_Name=SYSDBA\r\nPassword=\r\n" + resto);
}

}
