-- The expense-document tables are keyed by send type too: an audit resend's
-- rows ("A") stand beside another send's rows of the same document. A null
-- send type (the monthly rows) still equals another null in a compound key,
-- so two rows of one send keep refusing each other.
ALTER TABLE SIM_NE601 DROP CONSTRAINT PK_SIM_NE601;
ALTER TABLE SIM_NE601 ADD CONSTRAINT PK_SIM_NE601 UNIQUE
    (NE_CODIGO_MUNICIPIO, NE_EXERCICIO, NE_CODIGO_ORGAO, NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, TPENVIO);

ALTER TABLE SIM_OR608 DROP CONSTRAINT PK_SIM_OR608;
ALTER TABLE SIM_OR608 ADD CONSTRAINT PK_SIM_OR608 UNIQUE (OR_COMPETENCIA, OR_CODIGO_ORGAO, OR_CODIGO_UNIDADE,
    OR_EMPENHO, OR_TIPO, OR_SEQ, TPENVIO);

ALTER TABLE SIM_NP604 DROP CONSTRAINT PK_SIM_NP604;
ALTER TABLE SIM_NP604 ADD CONSTRAINT PK_SIM_NP604 UNIQUE (NP_ORIGEM, NP_CODIGO_PAGAMENTO, TPENVIO);

ALTER TABLE SIM_NF602 DROP CONSTRAINT PK_SIM_NF602;
ALTER TABLE SIM_NF602 ADD CONSTRAINT PK_SIM_NF602 UNIQUE (NF_CODIGO_MUNICIPIO, NF_EXERCICIO, NF_CODIGO_ORGAO,
    NF_CODIGO_UNIDADE, NF_EMPENHO, NF_DATA_LIQUIDACAO, NF_TIPO_NOTA, NF_NUMERO_NOTA, TPENVIO);

ALTER TABLE SIM_IF603 DROP CONSTRAINT PK_SIM_IF603;
ALTER TABLE SIM_IF603 ADD CONSTRAINT PK_SIM_IF603 UNIQUE (IF_CODIGO_MUNICIPIO, IF_EXERCICIO, IF_CODIGO_ORGAO,
    IF_CODIGO_UNIDADE, IF_EMPENHO, IF_TIPO_NOTA, IF_NUMERO_NOTA, IF_SEQ_ITEM, TPENVIO);

-- Annulments and payment reversals. A row drawn from the accounting base
-- keeps the code of its document; the audit's reconciliation also stages rows
-- of documents the base no longer holds, without a code: those are keyed by
-- the document they annul or reverse (organ, unit, commitment date and number,
-- and for a reversal the subcommitment and the reversed note), so that each is
-- staged once per send and two of them never meet on an empty code. A row
-- without municipality or exercise is not compared, as before.
ALTER TABLE SIM_AE606 DROP CONSTRAINT PK_SIM_AE606;
CREATE UNIQUE INDEX UNQ_SIM_AE606 ON SIM_AE606 COMPUTED BY
    (AE_CODIGO_MUNICIPIO || '|' || AE_EXERCICIO || '|'
     || COALESCE('C' || AE_CODIGO_ANULACAO,
                 'D' || COALESCE(AE_CODIGO_ORGAO, '') || '|' || COALESCE(AE_CODIGO_UNIDADE, '') || '|'
                 || COALESCE(CAST(AE_DATA_EMPENHO AS VARCHAR(11)), '') || '|' || COALESCE(AE_EMPENHO, ''))
     || '|' || COALESCE(TPENVIO, ''));

ALTER TABLE SIM_EG611 DROP CONSTRAINT PK_SIM_EG611;
CREATE UNIQUE INDEX UNQ_SIM_EG611 ON SIM_EG611 COMPUTED BY
    (EG_CODIGO_MUNICIPIO || '|' || EG_EXERCICIO || '|'
     || COALESCE('C' || EG_CODIGO_ESTORNO,
                 'D' || COALESCE(EG_CODIGO_ORGAO, '') || '|' || COALESCE(EG_CODIGO_UNIDADE, '') || '|'
                 || COALESCE(CAST(EG_DATA_EMPENHO AS VARCHAR(11)), '') || '|' || COALESCE(EG_EMPENHO, '') || '|'
                 || COALESCE(EG_SUBEMPENHO, '') || '|' || COALESCE(EG_NP_ESTORNADA, ''))
     || '|' || COALESCE(TPENVIO, ''));
