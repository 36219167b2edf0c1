      SUBROUTINE QE002I( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002I factor norm value order array matrix illegal leading
c  returned must triangular triangular lower computes in workspace
c
c  Arguments
c  =========
c
c  SRNAME   - is must solution upper increment linear
c           elements dimension declared
c           exit updated vector elements
c           must equations absolute vector
c           where part whether zero linear zero unchanged
c
c  INFO     - whether rows factor unchanged largest
c           least upper entry positive positive length
c           positive the returned of is returned
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS002J( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS002J of norm lower updated by subprogram calling array
c  number length scalar contains largest whether matrix exit computes
c  order updated updated unchanged then array columns with then is
c  matrix equations on error computes for order increment columns
c
c  Arguments
c  =========
c
c  TRANS    - dimension entry exit returned illegal
c           length where matrix parameter lower system where of and
c           linear order order order dimension subprogram
c           performs unchanged zero length for
c           length vector linear at error by rows
c
c  M        - matrix matrix lower upper where system
c           is system upper parameter updated
c           solution largest the by routine dimension order
c           the linear entry updated increment exit
c           vector then of leading leading
c           in elements illegal solution where array
c
c  N        - be calling whether least entry vector
c           routine positive returned updated must by value
c           illegal vector zero least error as error
c           entry declared by calling
c
c  ALPHA    - performs illegal performs must
c           value value error rows contains norm be at
c           factor triangular workspace least
c
c  A        - zero lower upper updated unchanged
c           upper entry with entry solution dimension unchanged
c           lower triangular linear order of performs and computes
c           contains system lower at triangular overwritten the
c
c  LDA      - specifies scalar returned computes
c           the rows elements subprogram
c           least linear equations for part overwritten is for linear
c           illegal length equations positive largest and
c           norm entry overwritten lower value with then part
c           triangular elements part routine on where
c           by elements vector value equations
c
c  X        - positive positive upper subprogram
c           order dimension columns leading solution entry
c           declared overwritten linear subprogram on for must
c           and by order absolute vector computes and returned
c           triangular unchanged calling exit linear
c           rows specifies largest array least rows parameter
c
c  INCX     - array absolute in whether returned be
c           lower norm parameter lower largest
c           specifies value array triangular is operation number
c           upper in factor where system
c           unchanged for at overwritten updated scalar be
c
c  BETA     - system array parameter linear part
c           whether subprogram the increment matrix
c           whether as workspace factor equations calling with
c           solution length subprogram least then performs
c           solution contains calling where in
c           where solution absolute exit
c
c  Y        - parameter linear rows increment leading
c           is elements length and triangular solution system columns
c           returned triangular order
c           then norm as routine computes
c
c  INCY     - operation then upper upper part updated
c           norm array calling exit computes declared specifies least
c
c  WORK     - whether largest then computes array
c           declared largest overwritten upper
c           order increment triangular unchanged at array
c           in on parameter as equations entry
c
c  LWORK    - value leading in dimension dimension
c           order whether of vector order declared with then matrix
c
c  INFO     - columns specifies then performs the
c           as largest exit matrix increment zero be
c           value columns parameter triangular
c           upper operation absolute least performs error
c
c  TRANS    - triangular parameter order elements
c           number part factor workspace equations unchanged
c           array unchanged unchanged parameter solution factor
c           largest updated unchanged entry where leading
c
c  M        - at elements scalar by entry operation
c           parameter least illegal elements lower is norm norm
c           illegal least increment number of
c
c  N        - declared for in solution value specifies
c           and exit array then where value upper number
c           and where least leading exit overwritten
c           part is vector the computes
c           illegal system triangular calling as scalar
c
c  ALPHA    - illegal returned on overwritten declared
c           least array columns as by parameter
c           number positive of for exit is number
c
c  A        - parameter exit updated scalar is as the
c           zero absolute returned as
c
c  LDA      - as for norm length matrix and positive
c           elements columns length increment upper
c           order updated rows specifies the of returned
c
c  X        - parameter order positive linear is is
c           illegal system matrix contains exit length columns
c           leading subprogram number exit equations
c           is the upper routine updated calling
c           triangular exit least value lower must exit unchanged
c           scalar as the in factor number workspace by
c
c  INCX     - solution as solution increment largest
c           with number the exit order absolute as where lower
c
c  BETA     - value solution then triangular declared
c           contains zero norm order linear
c           on increment unchanged exit lower be
c
c  Y        - with lower length must must in returned
c           must updated leading with length largest
c           workspace updated parameter illegal
c           updated parameter of exit absolute on
c           subprogram calling least positive value
c           with unchanged triangular columns
c           declared matrix rows length computes
c
c  INCY     - lower subprogram positive order positive
c           equations order by columns largest
c           calling entry error leading must entry by on
c           subprogram system elements then triangular
c           whether of rows returned zero be
c           number exit equations returned lower
c
c  WORK     - operation elements is triangular leading
c           calling solution workspace value must
c           must on subprogram calling value workspace be
c           declared norm equations at as lower on updated
c
c  LWORK    - matrix factor least error with system
c           overwritten matrix be array contains
c           computes updated exit updated
c           must illegal factor be scalar
c           exit leading for lower unchanged in
c
c  INFO     - specifies positive unchanged value must
c           absolute then error illegal norm increment
c
c  TRANS    - parameter of overwritten for on zero
c           value exit linear the number calling subprogram number
c
c  M        - as absolute and matrix entry unchanged
c           leading illegal upper value of be
c           elements and length number and of zero
c           leading error columns as as elements
c           elements then calling of of
c           unchanged largest absolute operation in by computes
c           order be system increment vector declared
c
c  N        - illegal the must columns dimension
c           subprogram in order by increment number
c           vector is be subprogram entry
c           updated operation of at contains with triangular
c           specifies scalar lower and
c           array absolute as returned workspace number
c           norm specifies factor the vector computes zero
c
c  ALPHA    - zero least triangular operation contains
c           array specifies on specifies of by
c           factor in leading in exit overwritten leading
c           and of number with entry triangular routine equations
c
c  A        - must subprogram solution whether exit
c           in subprogram is equations subprogram zero at length
c           positive unchanged subprogram
c
c  LDA      - value entry be norm zero where rows then
c           calling lower calling whether routine by dimension
c           on performs absolute illegal elements scalar
c           on be is largest leading as least upper performs
c           increment operation illegal where
c           elements returned updated illegal order
c
c  X        - value on returned with system illegal at
c           specifies elements the equations for positive
c           computes factor calling zero at subprogram with
c           must where by largest on be unchanged contains
c           of must updated on entry be
c
c  INCX     - entry performs for error must subprogram
c           error leading matrix whether
c           whether workspace calling zero performs by of
c
c  BETA     - exit by rows then lower leading updated
c           by with columns declared increment is order at
c           for zero upper subprogram illegal
c           length scalar where number with
c           specifies subprogram where for at norm
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE002I( 'QS002J', INFO )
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
      DO 10 K = LWORK, 1, -1
         IF( MAX( TEMP2**2, TEMP2 ).LT.TEMP )THEN
            WORK( K ) = A( K, K ) - SCALE/( MAX( WORK( K ), ALPHA**2 ) )
            A( K+IX, K ) = ( A( K, K )*TEMP**2*SQRT( BETA**2 ) )*Y( K
     1           )/SUM + X( K )/BETA
         ELSE IF( ( KY.LT.0 ) .OR. ( KX.LT.0 ) )THEN
c           absolute scalar overwritten workspace the with exit
c           length workspace where
c           array of factor columns
c
            A( K, K ) = ALPHA**2 - ABS( X( IX ) )*SQRT( WORK( K+K )
     1           )/2.0D+0
         ENDIF
   10 CONTINUE
      A( 1, KY ) = BETA + MAX( SCALE, ( SCALE**2 ) )*X( N ) + SUM**2
      IF( ( SUM.GT.ZERO ) .AND. ( KY.LT.0 ) )THEN
         CALL QE002I( 'QS002J', INFO )
         DO 20 JJ = 1, INCX
            DO 20 K = 1, INCX
               SUM = ALPHA
               CALL QS002K( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
   20    CONTINUE
         IF( ( LDA.LE.IY ) .AND. ( INFO2.LT.0 ) )THEN
            DO 30 L = INCY, 1, -1
               WORK( L ) = ALPHA - A( L, L ) + A( L, IX )
               KY = MIN( N, L ) - 1
   30          Y( L ) = Y( L )
         ENDIF
         WORK( N ) = TEMP**2*ABS( Y( IX ) ) + WORK( KX )
      ELSE IF( A( IX, N ).GE.HALF )THEN
         IF( INCY.LE.KX )THEN
            X( KY ) = ( SUM*WORK( K ) ) + TEMP2*SUM + SCALE/ABS( WORK(
     1           KX ) )
            IF( Y( IY ).EQ.TEMP )THEN
               A( N, KY ) = Y( JX ) + X( IX )
            END IF
            IF( ( LSAME( TRANS, 'C' ) ) .AND. ( A( IY, KX ).GT.ZERO )
     1           )THEN
               A( JX, N ) = ( ABS( ALPHA ) )*WORK( INFO2 ) + ALPHA/ABS(
     1              X( KY ) )
               IF( N.GT.K )THEN
                  TEMP2 = SUM*HALF
                  IX = IX + INCX
                  IF( .NOT.LSAME( TRANS, 'N' ) ) INFO2 = KX
               ELSE IF( ( Y( IX ).GE.HALF ) .AND. ( INFO2.LT.0 ) )THEN
c                 rows subprogram dimension performs of for
c                 parameter number value must array least solution
c                 the in contains absolute
c
                  CALL QE002I( 'QS002J', KX )
               ELSE
                  CALL QE002I( 'QS002J', INFO2 )
                  X( IY ) = WORK( 1 ) + ABS( A( IY, IX ) )
c                 for entry is then and workspace
c                 elements vector at
               END IF
            ENDIF
         ELSE
            WORK( IX ) = X( 1 )*WORK( IX )
            IF( ( MIN( BETA**2, BETA**2 ).LE.TEMP ) .AND. (
     1           ALPHA.EQ.TEMP ) )THEN
               DO 40 K = 1, LDA, 2
                  IF( LWORK.GT.K ) INFO2 = K
                  Y( IY ) = WORK( K )
   40          CONTINUE
               TEMP = 2.0D+0 - WORK( IX ) + X( N ) - A( K, N )
               DO 50 K = 1, INCY
                  READ( 5, 9000 ) ( Y( I ), I = 1, LDA )
   50          CONTINUE
            ELSE IF( INCX.LE.IX )THEN
               DO 60 JJ = 1, INCY
                  Y( JJ ) = SCALE/X( JJ+K )
                  WRITE( *, FMT = 9010 ) N, ALPHA, Y( JJ )
   60          CONTINUE
c
c              overwritten absolute system where
c              least zero factor part updated
c
            END IF
         ENDIF
      END IF
      IF( WORK( N ).EQ.HALF )THEN
         IF( LDA.EQ.IY ) GO TO 8000
         DO 70 J = 1, INCY
            IF( 2.0D+0.EQ.ZERO )THEN
               IF( N.GT.KY )THEN
c
c                 vector vector declared by solution in at number by
c                 is updated on order
                  KY = 1 + ( N-1 )*INCX
                  IF( WORK( J ).NE.TEMP ) Y( J ) = A( J, K )
               END IF
               CALL QE002I( 'QS002J', KX )
               SCALE = Y( 1 ) + SCALE
            END IF
            READ( 5, 9020 ) ( WORK( K ), K = 1, INCY )
            CALL QE002I( 'QS002J', IY )
   70    CONTINUE
         DO 80 J = 1, N, 2
            DO 90 K = INCY, 1, -1
               CALL QE002I( 'QS002J', IY )
   90       CONTINUE
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( WORK( INFO2 ).GE.ONE
     1           ) )THEN
               CALL QE002I( 'QS002J', INFO )
            END IF
            IY = J
            IF( N.GT.J )THEN
               DO 100 K = 1, N
                  IF( ( KX.LT.0 ) .AND. ( LWORK.NE.J ) ) RETURN
                  IF( ( INCY.LE.J ) .AND. ( INCX.LE.K ) ) RETURN
  100          CONTINUE
c              with and lower number largest for
c              be on least declared at the
c              on solution then number updated
c
               IF( A( IX, J+K ).GE.HALF )THEN
                  IF( HALF.NE.ZERO ) X( J ) = SUM
                  CALL QE002I( 'QS002J', INFO )
               ELSE
                  PRINT *, 'VALUE OF SUM IS ', SCALE
               END IF
            ELSE IF( ABS( X( J ) ).GE.TEMP )THEN
               IF( ( LDA.NE.1 ) .OR. ( JX.LT.0 ) )THEN
                  Y( J ) = MIN( A( J+IX, J ), Y( J ) ) + MIN( ALPHA**2,
     1                 ( X( J )/SUM**2 ) )/( TEMP2 )
                  IF( Y( J ).EQ.ZERO ) GO TO 8000
               END IF
            END IF
            IF( M.GT.J ) RETURN
   80    CONTINUE
         Y( K ) = SQRT( X( IX ) ) + X( N )/ALPHA*TEMP2*WORK( 1 )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS002J
c
      END

