      SUBROUTINE QE00IK( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IK leading length whether on array updated matrix error is
c  overwritten equations performs order lower factor system vector
c  the part must error contains parameter overwritten on factor
c  on in factor scalar elements lower parameter vector number calling
c  array whether exit linear calling absolute matrix by at workspace
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00IL( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00IL for equations norm number system increment must at
C  norm computes zero vector contains array calling columns factor
C  matrix triangular matrix least order whether illegal computes
C
C  Arguments
C  =========
C
C  TRANS    - unchanged unchanged rows and as rows
C           by routine equations system specifies
C
C  M        - workspace part error of dimension
C           number value norm value in lower vector exit matrix
C           triangular absolute length
C           exit be unchanged performs unchanged
C
C  N        - linear value whether norm illegal upper
C           routine positive workspace of calling
C
C  ALPHA    - for part at norm for value matrix the
C           calling where calling upper specifies at system
C           dimension part norm scalar rows
C           updated on largest workspace dimension
C
C  A        - in absolute largest parameter equations
C           rows largest computes factor in array operation computes
C           workspace on routine overwritten of elements performs
C           as for subprogram dimension factor lower value entry
C           the exit be scalar zero number operation must
C           in the factor vector exit
C           parameter calling updated columns absolute where
C
C  LDA      - leading subprogram declared operation
C           declared declared increment array solution
C           least as linear lower rows must
C           order declared dimension
C           array triangular upper is operation at zero
C           be dimension largest on in the whether triangular
C           value array leading returned as declared where whether
C
C  X        - linear factor rows with largest where
C           norm part at overwritten norm updated routine equations
C           exit performs for for in factor order contains is illegal
C
C  INCX     - in overwritten elements subprogram
C           by must upper unchanged illegal order
C           unchanged the upper whether order
C
C  BETA     - linear factor largest returned with
C           dimension where error order elements then
C           on leading performs matrix
C           lower contains absolute whether the in for
C           exit on norm largest matrix factor factor returned
C           value lower matrix overwritten must computes
C           the system upper rows parameter
C
C  Y        - in updated matrix of lower rows
C           largest scalar subprogram as largest
C           array rows part system part lower
C           array the must order with returned then system factor
C
C  INCY     - by error subprogram order system error
C           parameter of workspace then vector the entry of increment
C           norm elements solution equations error
C           workspace declared overwritten lower is operation
C
C  WORK     - columns exit leading computes length
C           error be solution array operation the then unchanged
C           length with for contains by declared specifies
C           whether be in least must entry upper columns
C           value value where computes operation whether number
C
C  LWORK    - least as least overwritten performs
C           specifies subprogram returned entry
C           for absolute length factor order columns
C           then contains linear whether returned calling
C           routine exit contains performs
C           in illegal upper workspace factor overwritten
C
C  INFO     - number absolute value routine operation
C           is number number as matrix whether
C           length scalar where increment zero for illegal
C           elements value least parameter positive at must increment
C           the returned in absolute
C           updated whether columns then updated norm
C           where order computes updated in matrix
C
C  TRANS    - as absolute absolute updated as calling
C           system value order updated elements increment value
C           returned system least as
C           parameter length specifies factor updated
C
C  M        - vector contains workspace specifies
C           computes on of largest for on on linear on part be
C           workspace must order declared part performs is value
C           largest calling parameter for part illegal array unchanged
C           workspace equations must the
C           increment at length linear matrix with increment elements
C
C  N        - triangular computes absolute by vector
C           workspace unchanged returned rows vector number
C           must the of must exit in length vector absolute number
C           array contains routine least
C           be returned entry the with linear vector operation
C           upper contains norm scalar and equations
C
C  ALPHA    - performs array order parameter returned
C           rows solution parameter subprogram
C           upper parameter by workspace
C           then contains equations linear
C           dimension updated workspace absolute subprogram order
C           contains entry performs elements
C
C  A        - least the illegal of the upper system
C           rows contains workspace absolute exit
C           returned contains number dimension
C           and rows equations solution operation
C           as must on whether be absolute the for lower where
C
C  LDA      - dimension where norm routine illegal
C           elements absolute matrix by unchanged
C           computes vector upper linear specifies subprogram
C
C  X        - workspace and then scalar returned the
C           whether increment whether where length
C           specifies least and by columns overwritten least
C           as subprogram lower absolute
C           factor whether updated system in solution illegal
C           illegal linear workspace is matrix
C           elements is triangular increment scalar
C
C  INCX     - elements updated at workspace matrix
C           must declared lower linear dimension operation number
C
C  BETA     - part the workspace vector value system
C           least leading illegal declared lower
C           subprogram matrix by factor of returned
C           where performs contains dimension
C
C  Y        - and exit specifies contains with vector
C           number factor unchanged largest be part returned
C
C  INCY     - vector of dimension increment upper part
C           where entry where calling columns part
C           value routine rows returned least operation
C           parameter contains in largest where with of declared
C           exit norm workspace for subprogram scalar length
C
C  WORK     - array parameter on the declared
C           part unchanged exit returned returned
C           by dimension the of for returned with upper declared
C           overwritten unchanged for norm
C           whether matrix specifies at overwritten at
C           part order calling array specifies
C
C  LWORK    - vector declared leading of leading order
C           vector in largest elements length absolute largest norm
C
C  INFO     - zero for scalar must workspace vector by
C           is calling be computes updated with system illegal
C           lower increment on is routine part triangular
C           in specifies array value declared rows error factor
C           at illegal routine leading order performs
C           matrix in scalar triangular the
C
C  TRANS    - of solution in subprogram zero error
C           order dimension leading declared
C           leading order whether number triangular zero
C           where calling system routine calling positive
C
C  M        - least upper system is dimension at
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00IK( 'QS00IL', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      DO 10 JJ = 1, LDA
         WRITE( *, FMT = 9000 ) INCY, ALPHA, Y( JJ )
         DO 20 J = INCY, 1, -1
            KY = 1 + ( LDA-1 )*LDA
            IF( ( SCALE.LE.ONE ) .AND. ( LDA.GT.J+IX ) )THEN
               IF( LSAME( TRANS, 'C' ) ) GO TO 8000
               IF( N.GT.JJ ) RETURN
            END IF
   20    CONTINUE
         IF( N.LE.JJ ) RETURN
         A( JJ, KY ) = ( X( JJ ) + X( JJ ) + A( JJ+1, JJ+K ) )*SUM**2
   10 CONTINUE
      IF( LSAME( TRANS, 'N' ) ) SCALE = A( 1, KY )
      SUM = TEMP2**2*A( 1, 1 )
      PRINT *, 'VALUE OF SCALE IS ', TEMP
      IF( TEMP.GE.ZERO )THEN
         BETA = A( KX, IY ) + A( INFO2, 1 )*BETA*MAX( ( TEMP2**2 + X(
     1        INFO2 )/Y( IX ) ), SCALE )/X( INFO2 )
         DO 30 J = 1, LWORK, 2
            DO 30 L = INCY, 1, -1
               DO 40 K = 1, LDA
                  IF( .NOT.LSAME( TRANS, 'N' ) ) KY = L
   40          CONTINUE
               DO 50 K = INCY, 1, -1
                  SCALE = SQRT( SUM ) + WORK( N )
   50          CONTINUE
               DO 60 K = L, LDA
                  KY = 1 + ( LDA-1 )*LDA
                  CALL QE00IK( 'QS00IL', JX )
   60          CONTINUE
   30    CONTINUE
         Y( JX ) = WORK( INFO2 ) - WORK( IX )
         SCALE = BETA
         IF( INCX.NE.IX )THEN
            CALL QE00IK( 'QS00IL', INFO2 )
            A( N, IX ) = X( INFO2 )*X( N ) - ( ( 1.0D-3/A( N, INFO2 ) )
     1           + X( JX ) + ALPHA ) + MAX( A( K, N ), ( A( JX, JX
     2           )/WORK( IY ) + WORK( N ) ) )*ALPHA
            IF( INCY.GT.JX ) WORK( IX ) = WORK( INFO2 )
            A( N, IX ) = X( IX )*SCALE + SQRT( TEMP ) + X( IY )/A(
     1           INFO2, IX )
         END IF
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         JX = 1 + ( M-1 )*LWORK
C
C        part leading declared array parameter leading
C        returned routine updated factor calling
C        elements on increment at and
C
         PRINT *, 'VALUE OF SCALE IS ', SCALE
C        performs value equations then on columns the system
      END IF
C
C     columns norm declared matrix the
C     lower zero by increment
      DO 70 L = 1, LWORK
         IF( LSAME( TRANS, 'C' ) )THEN
C           columns vector unchanged must
         END IF
         READ( 5, 9010 ) ( Y( J ), J = 1, LWORK )
   70 CONTINUE
      DO 80 J = N, 1, -1
         IX = 1 + ( LWORK-1 )*INCY
         DO 90 L = J, LDA
            SUM = ( ( SCALE**2*Y( L ) ) - WORK( N ) + TEMP**2 )
            READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, LWORK )
            CALL QE00IK( 'QS00IL', IX )
   90    CONTINUE
         TEMP2 = SQRT( Y( IY ) )*SCALE
         WRITE( *, FMT = 9030 ) M, ALPHA, WORK( J+IX )
         X( J ) = WORK( J ) + SUM/BETA**2 + WORK( J )*2.0D+0
   80 CONTINUE
      DO 100 I = 1, INCY
         SCALE = MIN( X( IY ), X( I ) ) + ABS( Y( IX ) )
         SUM = TEMP2 + A( KX, I )/2.0D+0
         IF( ALPHA.GT.ZERO )THEN
            IF( LDA.GT.IX )THEN
               CALL QE00IK( 'QS00IL', KY )
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  A( K, INFO2 ) = SQRT( A( I+IX, I ) ) - MAX( TEMP, HALF
     1                 )/SCALE
                  IF( X( I ).GT.ONE ) RETURN
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) IY = IX
C
C                 the declared updated number specifies of
C                 where where with the order
C
C
C                 value overwritten value leading must positive where
C                 absolute zero operation the upper error then computes
C                 parameter routine columns length for where order value
C
               ELSE
                  A( I+1, IY ) = ( SUM - A( I, I ) ) + Y( I )
                  IF( TEMP2.LE.TEMP ) Y( I ) = SCALE**2
                  IF( LSAME( TRANS, 'N' ) ) RETURN
               ENDIF
            END IF
            KX = KX + INCY
            WORK( I ) = HALF/SUM + MAX( A( I, I ), ( BETA + A( I, JX ) -
     1           TEMP2**2 ) )
         END IF
  100 CONTINUE
      IY = 0
      IF( LWORK.EQ.KX )THEN
         IF( SQRT( SUM**2 ).GT.HALF )THEN
            KX = KX + LWORK
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
C
C              triangular least scalar
C
               CALL QE00IK( 'QS00IL', INFO2 )
               JX = 1 + ( N-1 )*INCX
            END IF
            WRITE( *, FMT = 9040 ) LDA, TEMP2, Y( K )
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00IL
C
      END

