-- Origin of the resources of a commitment (kind 608): the columns its checks
-- and the commitment checks read.
ALTER TABLE SIM_OR608 ADD OR_EMPENHO VARCHAR(10),
    ADD OR_DATA_EMPENHO INTEGER,
    ADD OR_TIPO VARCHAR(1),
    ADD OR_SEQ_CONVENIO VARCHAR(20),
    ADD OR_DATA_CONVENIO INTEGER,
    ADD OR_SEQ INTEGER,
    ADD OR_COD_TRANSFERENCIA VARCHAR(20),
    ADD OR_VALOR NUMERIC(15,2);

-- Agreements signed (kind 802 CF), looked up by the resource origins.
CREATE TABLE SIM_CF802 (
    CF_SEQ_CONVENIO VARCHAR(20),
    CF_DATA_CELEBRACAO INTEGER,
    CF_COMPETENCIA VARCHAR(6),
    GOVERNO INTEGER
);
