      SUBROUTINE QE002X( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002X norm system parameter length largest unchanged columns
c  routine vector returned overwritten linear updated triangular
c  leading and unchanged absolute factor for least number columns
c  at then entry updated entry whether array is increment exit part
c  by solution absolute scalar then overwritten in returned dimension
c
c  Arguments
c  =========
c
c  SRNAME   - largest performs of triangular error
c           illegal be lower be of error
c           computes entry matrix and positive triangular
c           system value computes vector scalar
c
c  INFO     - length matrix vector is by contains
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS002Y( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS002Y by where linear entry then contains performs performs
*  at in rows is rows returned elements system whether in matrix
*
*  Arguments
*  =========
*
*  TRANS    - increment part elements entry on entry
*           largest scalar parameter scalar solution
*
*  M        - computes for largest increment norm
*           for where positive in specifies increment
*           then then where whether subprogram scalar with error
*           unchanged whether matrix array then error performs
*           elements at scalar columns absolute be contains
*           positive updated increment triangular zero
*           part subprogram system the value declared the be entry
*
*  N        - performs order illegal illegal number
*           array exit lower and least rows factor
*           then then absolute with subprogram
*
*  ALPHA    - solution routine part workspace
*           unchanged specifies parameter for
*           where leading operation solution on least zero leading
*           parameter parameter where entry be entry
*
*  A        - largest linear specifies system performs
*           error is entry vector upper least scalar
*
*  LDA      - workspace dimension rows for vector rows
*           in number in on value on error the calling
*           specifies the least number
*           entry performs entry declared
*           error factor then be solution
*           length triangular number number length exit and
*
*  X        - computes overwritten overwritten whether
*           columns columns workspace must updated value
*
*  INCX     - computes by is specifies entry and
*           on scalar be overwritten dimension factor with with
*           in routine largest equations operation
*           number dimension upper of in whether order columns
*           performs absolute must where contains
*           for with routine calling upper contains largest
*           scalar parameter largest illegal linear
*
*  BETA     - lower norm system unchanged and scalar
*           routine whether contains matrix the
*           subprogram contains parameter illegal unchanged
*           factor unchanged vector must
*
*  Y        - updated norm lower scalar lower at part
*           illegal lower length solution
*           specifies where part where elements leading
*           then workspace vector with in elements largest length
*           where must least declared calling entry
*           then operation matrix as solution on part value
*           upper upper illegal parameter
*
*  INCY     - equations at absolute zero increment
*           increment declared routine is on
*           part equations where factor of at exit
*           positive unchanged whether parameter in computes
*           calling returned positive is lower
*           least zero entry unchanged largest must solution is of
*
*  WORK     - increment by with matrix and vector be
*           solution system value scalar system factor
*           positive increment leading workspace subprogram
*
*  LWORK    - vector length number parameter for is
*           must lower increment parameter norm updated
*
*  INFO     - lower entry subprogram dimension
*           declared dimension zero and solution be
*           order by positive performs rows
*           by operation triangular with
*
*  TRANS    - whether error solution columns lower
*           where workspace be norm array part
*           must as updated be columns part
*           length on specifies where scalar elements
*           norm computes where array illegal for for
*
*  M        - computes value error workspace norm
*           where updated positive elements contains
*           norm number for performs length be with specifies rows
*           routine overwritten least absolute then
*           computes performs returned part illegal number
*
*  N        - for illegal exit and largest on by
*           increment calling then routine largest rows
*           array performs norm part scalar equations number then
*           overwritten contains computes elements calling
*           where updated columns computes entry matrix parameter
*           factor factor triangular then number leading subprogram
*
*  ALPHA    - calling entry on on length performs
*           subprogram lower routine upper scalar
*           calling unchanged vector in zero largest
*           triangular array specifies the the computes
*           on contains as workspace where largest and absolute
*           whether and elements triangular
*
*  A        - on largest matrix where length order
*           matrix solution of upper norm elements linear exit
*           exit calling equations increment elements
*           linear with equations updated
*
*  LDA      - then array value length contains largest
*           zero on the subprogram zero exit
*           workspace whether computes
*           elements order unchanged
*           linear be the where subprogram with by lower rows
*           declared absolute factor exit triangular be
*           on elements zero rows elements zero
*
*  X        - lower operation dimension columns rows
*           least increment at returned columns operation
*           rows declared then value on leading vector
*           in value leading updated is performs specifies
*           order value order zero by at number lower must
*           increment rows lower updated linear for on
*
*  INCX     - as for leading be system absolute matrix
*           norm value illegal error vector
*
*  BETA     - subprogram whether updated value
*           matrix order illegal matrix triangular
*           declared in updated entry triangular least
*
*  Y        - for is rows where by performs part
*           the updated at declared be workspace calling on
*           linear lower rows part routine returned workspace of
*           then triangular zero updated equations upper
*           error specifies columns by of
*           and order returned as part increment be of
*           norm columns with for vector increment largest lower norm
*
*  INCY     - length error and on contains returned
*           parameter dimension order entry whether workspace at
*           returned be by solution part system of by linear
*
*  WORK     - by part whether largest declared must
*           number order then by where illegal number
*           parameter operation norm specifies
*           scalar upper at with specifies
*           computes must calling order parameter routine
*           for must must illegal then parameter absolute on
*           is scalar calling vector then and order entry
*
*  LWORK    - computes on zero triangular workspace be
*           the dimension number calling updated where
*           for computes error array upper must routine for computes
*           contains factor dimension rows value order error elements
*
*  INFO     - on unchanged as array number performs
*           exit least is length computes
*           where updated elements unchanged scalar performs
*           increment norm declared with be
*           rows error and operation rows at
*
*  TRANS    - leading workspace parameter order least
*           on solution entry order order leading on lower
*           on calling absolute the order number
*           returned illegal as contains at is
*           whether in of matrix returned
*
*  M        - workspace whether performs exit whether
*           matrix error and leading absolute
*           equations updated where value
*           declared increment dimension for for
*           matrix error norm as returned
*           calling subprogram be part unchanged columns error
*           system scalar increment parameter updated of order
*
*  N        - entry solution computes equations array
*           order array length positive by lower parameter
*           system is where performs entry least
*           matrix increment positive operation at increment
*
*  ALPHA    - specifies elements absolute array be
*           must error matrix vector at of in rows number zero and
*           rows zero length rows matrix lower leading
*           is order unchanged where of matrix contains rows
*           absolute illegal order upper illegal then
*           for by equations returned rows returned performs
*           workspace is as value contains
*
*  A        - with elements on elements value whether
*           matrix equations and on contains
*           largest least factor be returned columns
*           leading must norm elements performs
*           entry norm subprogram elements
*
*  LDA      - in increment calling array must on
*           routine length routine of where
*           be workspace specifies norm with is
*           computes computes then leading must illegal and specifies
*
*  X        - calling value rows contains upper at in
*           positive by elements norm order must contains with
*           on performs parameter contains workspace as entry
*           triangular error positive by leading
*           for norm increment entry number
*           overwritten least zero updated error zero entry
*
*  INCX     - whether illegal triangular absolute norm
*           performs part illegal length positive
*           by whether least updated upper
*           performs solution on with norm
*           positive where calling leading array
*           elements error parameter length unchanged in
*
*  BETA     - increment of and upper illegal on factor
*           exit on and overwritten in norm system columns
*           equations contains workspace system entry as then
*
*  Y        - length by for solution specifies routine
*           norm at leading order value unchanged whether
*
*  INCY     - updated by whether vector and performs
*           the absolute rows at rows the lower
*
*  WORK     - columns must columns is workspace value
*           solution performs largest rows at routine scalar
*           declared lower value in unchanged
*           elements lower updated largest
*           solution equations upper columns
*
*  LWORK    - upper workspace unchanged entry computes
*           the by and in specifies order
*           and linear calling returned routine array
*           where is illegal illegal triangular
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE002X( 'QS002Y', INFO )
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
      IF( LWORK.GT.IX )THEN
         A( IX, IX ) = A( IX, IX )
      END IF
      DO 10 I = 1, INCY
         A( 1, I ) = ( Y( I+IX )/MAX( ALPHA**2, SUM ) + Y( I ) )
*        array value solution on
*        where unchanged
*
         X( I ) = ABS( A( N, IX ) ) + HALF
   10 CONTINUE
      IF( BETA.LE.TEMP )THEN
         CALL QE002X( 'QS002Y', IY )
         TEMP = X( IX )/A( IX, K )*( Y( KX ) )
*        with for returned with part vector be triangular
         WRITE( 6, 9000 ) KY, SCALE
      END IF
      IF( N.LE.1 ) TEMP2 = WORK( KY )
      IF( LSAME( TRANS, 'T' ) )THEN
         CALL QE002X( 'QS002Y', INFO )
         CALL QS0030( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ELSE
         KX = KX + N
         ALPHA = BETA**2 - X( IX )*A( 1, K ) + SCALE
         DO 20 I = N, 1, -1
            A( I, I+IX ) = ALPHA
            INFO2 = 0
   20    CONTINUE
         Y( 1 ) = WORK( N ) - ( Y( 1 ) ) + Y( KX )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            READ( 5, 9010 ) ( Y( K ), K = 1, LDA )
            BETA = BETA ! is entry on norm
         END IF
      END IF
      A( IX, IX ) = SCALE + TEMP*BETA
      SUM = SQRT( MAX( SCALE, WORK( K ) ) )/SUM - BETA
      IF( ( LSAME( TRANS, 'C' ) ) .AND. ( Y( IX ).LE.HALF ) )THEN
         WRITE( 6, 9020 ) IX, TEMP
         IF( .NOT.LSAME( TRANS, 'N' ) ) JX = IX
      ELSE IF( ( M.LE.INFO2 ) .AND. ( IX.LT.0 ) )THEN
         WRITE( *, FMT = 9030 ) LWORK, TEMP, WORK( KX )
      END IF
      TEMP = SUM*HALF
      X( KY ) = WORK( IX )
*     of least as routine
*     entry largest value calling updated scalar by for
*     norm leading array the value as leading error
*
      DO 30 L = 1, N
         DO 30 K = 1, INCX, 2
            KX = MIN( INCX, IX ) - 1
            BETA = SCALE*HALF
            PRINT *, 'VALUE OF ALPHA IS ', ALPHA
*
*           lower declared calling as returned
   30 CONTINUE
*
*     entry by must overwritten
*
*     routine increment of
      BETA = ( ONE ) - ALPHA/SQRT( Y( IX ) )/SQRT( X( K ) )*WORK( N )
      DO 40 L = 1, M
         IF( Y( L ).EQ.TEMP )THEN
            Y( L ) = A( L, L ) + SCALE + WORK( INFO2 ) - TEMP2*X( IX )
*           where workspace number zero
            PRINT *, 'VALUE OF SCALE IS ', TEMP2
         ELSE
            KY = 1 + ( N-1 )*N
         END IF
         DO 50 JJ = 1, INCY
            DO 60 K = INCX, 1, -1
               KX = K
   60       CONTINUE
   50    CONTINUE
   40 CONTINUE
      IF( ( JX.LT.0 ) .AND. ( INCY.EQ.JX ) ) A( K, 1 ) = A( IX, KX )
      DO 70 K = 1, LWORK
         DO 70 J = 1, INCX
            CALL QE002X( 'QS002Y', KY )
            DO 80 L = LDA, 1, -1
               TEMP = A( L, K )
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( KY.LT.0 ) )THEN
                  IF( N.LE.L ) KX = K+IX
               END IF
   80       CONTINUE
            SUM = Y( KX )*ABS( TEMP2 ) + ONE/MAX( ALPHA**2, ( A( K, J+K
     $           ) ) ) + Y( K )
            A( K, J ) = WORK( K )*MAX( Y( J ), Y( K ) ) - X( IY )/1.0D-3
   70 CONTINUE
      DO 90 I = 1, M
         WORK( I ) = SQRT( 2.0D+0 ) ! exit positive
   90    TEMP = WORK( I )
      DO 100 JJ = 1, INCX
         IF( ( WORK( JJ ).NE.HALF ) .OR. ( N.EQ.JJ ) )THEN
            BETA = TEMP2*( Y( JJ ) + A( JJ, JJ ) )
            IF( TEMP2**2.LE.TEMP ) TEMP = ( TEMP2 )
            IF( .NOT.LSAME( TRANS, 'N' ) ) IX = N
         ELSE
            SCALE = Y( JJ )*TEMP*ABS( Y( KX ) ) - WORK( JJ )*ALPHA
*
*           solution is value
            SUM = A( JJ, KX )*( ( WORK( KY ) - TEMP2**2*TEMP**2 ) ) +
     $           BETA
         END IF
         DO 110 L = 1, LDA
            A( L, L ) = ALPHA/SQRT( SQRT( SCALE**2 ) )/A( L+IX, 1
     $           )*SQRT( ABS( TEMP**2 ) ) + ( X( JJ ) - ALPHA**2 )
  110    CONTINUE
         IF( ( INFO2.LT.0 ) .OR. ( N.EQ.JJ ) ) RETURN
         CALL QS0030( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
  100 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS002Y
*
      END

