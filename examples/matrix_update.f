C=======================================================================
C     MATUPD  -  RANK-ONE UPDATE OF A MATRIX WITH CLIPPING
C
C     A(I,J) = A(I,J) + ALPHA*X(I)*Y(J), CLIPPED TO [-CLIP, CLIP].
C     ENTRIES ON THE DIAGONAL ARE LEFT ALONE WHEN KEEPD IS NONZERO.
C=======================================================================
      SUBROUTINE MATUPD(A,LDA,M,N,ALPHA,X,Y,CLIP,KEEPD,NCLIP)
      INTEGER LDA,M,N,KEEPD,NCLIP
      REAL*8 A(LDA,N),X(M),Y(N),ALPHA,CLIP
      REAL*8 T
      INTEGER I,J
C
      NCLIP=0
      IF(M.LE.0.OR.N.LE.0)RETURN
      DO 20 J=1,N
         IF(Y(J).EQ.0.0D0)GOTO 20
         DO 10 I=1,M
            IF(KEEPD.NE.0.AND.I.EQ.J)THEN
               GOTO 10
            ENDIF
            T=A(I,J)+ALPHA*X(I)*Y(J)
            IF(T.GT.CLIP)THEN
               T=CLIP
               NCLIP=NCLIP+1
            ELSE IF(T.LT.-CLIP)THEN
               T=-CLIP
               NCLIP=NCLIP+1
            END IF
            A(I,J)=T
   10    CONTINUE
   20 CONTINUE
      RETURN
      END
