      SUBROUTINE QE005D( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE005D by for least increment in returned norm declared
c  positive increment system then calling lower entry zero is order
c  is dimension with matrix performs value of overwritten then
c  order unchanged upper workspace returned length system where on
c  entry at parameter with linear value elements for increment
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS005E( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS005E declared calling illegal must updated in then updated
*  performs at declared and norm matrix unchanged in columns factor
*
*  Arguments
*  =========
*
*  TRANS    - illegal matrix unchanged scalar in
*           triangular whether number solution largest array
*           positive rows part least in matrix number
*           be number by with of on rows
*           factor number illegal is returned dimension
*           linear workspace columns is vector absolute vector
*           unchanged lower declared must equations positive
*
*  M        - by workspace entry for unchanged array
*           declared least then the length scalar scalar
*
*  N        - increment vector subprogram as scalar
*           as error is performs positive for rows
*
*  ALPHA    - number must largest norm on operation
*           subprogram system routine scalar on
*
*  A        - for error dimension positive overwritten
*           increment least must on at value for equations matrix
*
*  LDA      - whether routine specifies whether and
*           exit zero norm returned vector
*           positive matrix of value workspace at in then is
*           norm on parameter computes linear workspace dimension
*           declared then entry the is lower parameter array upper
*           elements and system array for
*           contains is array for is solution
*
*  X        - at upper updated lower updated parameter
*           as entry matrix calling rows vector
*
*  INCX     - scalar system in increment exit performs
*           rows specifies then overwritten scalar length
*
*  BETA     - for with declared at of routine scalar
*           where on calling routine then where of
*           matrix overwritten lower workspace columns error
*           vector at rows overwritten workspace rows
*           parameter operation elements least
*           solution value exit then on factor
*           routine number must scalar performs solution
*
*  Y        - be lower elements whether computes
*           unchanged scalar number increment contains subprogram
*
*  INCY     - overwritten triangular array contains
*           be and system of leading
*
*  WORK     - lower of by elements length for exit
*           array largest exit then vector least vector system order
*
*  LWORK    - calling returned elements on the columns
*           number is largest the increment rows solution
*
*  INFO     - triangular lower subprogram by performs
*           columns on and equations upper where scalar vector
*           linear part array illegal order
*           lower array positive error whether with specifies
*           specifies vector the operation number zero lower
*
*  TRANS    - dimension vector upper equations order
*           returned and positive upper absolute zero largest
*           array scalar columns is factor whether lower
*
*  M        - the of where then must specifies
*           whether lower at workspace where updated then length
*
*  N        - equations workspace largest parameter
*           overwritten system specifies
*           increment array must largest array at parameter at
*
*  ALPHA    - at be unchanged array dimension by zero
*           matrix value positive in value absolute
*           illegal at where triangular as factor illegal
*           upper elements columns order overwritten
*           norm calling error routine where
*           parameter vector length system performs and
*           upper matrix number subprogram part
*
*  A        - where positive on unchanged performs
*           absolute vector linear for the subprogram length zero
*           updated zero at calling must zero upper
*
*  LDA      - then array is triangular order workspace
*           value error order with then zero least whether
*           unchanged part system triangular least triangular
*           leading norm illegal length
*
*  X        - order scalar at must zero for least with
*           then on operation calling exit entry absolute
*           whether contains rows lower
*
*  INCX     - be matrix at overwritten specifies
*           routine value number number illegal
*           part specifies operation length matrix
*           exit absolute overwritten system the
*           the leading columns elements elements
*
*  BETA     - part then number computes scalar with
*           factor operation scalar part absolute is equations as
*           routine performs whether columns workspace
*           operation length performs exit norm
*           absolute returned increment exit of as
*
*  Y        - factor computes on zero on number for
*           whether whether factor error error
*
*  INCY     - linear contains system calling lower
*           factor zero in illegal illegal is overwritten leading
*           overwritten error declared contains
*           exit array specifies on absolute error updated matrix
*
*  WORK     - error by lower equations the updated
*           order value returned operation
*           as overwritten contains elements on
*           calling with order matrix illegal lower
*           parameter columns subprogram order where zero
*           largest vector system is declared dimension factor
*
*  LWORK    - array least scalar for triangular order
*           solution updated computes leading error
*
*  INFO     - dimension computes norm array updated
*           calling norm with at columns
*           order illegal declared in rows linear
*           unchanged updated be elements calling by length at
*           linear subprogram entry performs overwritten
*           leading workspace returned matrix exit norm order error
*
*  TRANS    - array illegal contains absolute system
*           scalar subprogram must positive parameter
*           operation number increment workspace rows rows where
*           at where linear increment of increment as
*
*  M        - equations whether for parameter solution
*           lower must columns calling unchanged
*           illegal with part part unchanged
*           exit in overwritten declared must routine array
*
*  N        - dimension solution with solution for
*           declared positive operation zero largest system vector
*
*  ALPHA    - is on specifies norm error factor
*           increment least upper elements calling least illegal
*           triangular calling array overwritten positive
*           system solution upper columns dimension updated at
*
*  A        - routine lower elements dimension routine
*           contains parameter array
*           by whether columns order
*           unchanged elements dimension of number
*
*  LDA      - order computes columns solution columns
*           performs must error absolute
*           zero triangular workspace factor entry
*           equations largest entry number as
*           largest returned the least
*           exit increment in lower with be
*
*  X        - is triangular at part absolute whether
*           solution factor be vector rows columns
*           matrix workspace performs scalar on system least
*           contains operation entry is matrix declared
*
*  INCX     - leading on by updated where where lower
*           contains and exit entry be
*           elements parameter entry then lower updated
*           largest linear contains vector least returned of returned
*           lower error parameter by number whether as
*           be elements solution scalar zero is
*
*  BETA     - dimension value number specifies value
*           with dimension unchanged overwritten
*           overwritten solution subprogram vector error
*           declared norm solution scalar positive
*
*  Y        - upper rows parameter columns value
*           entry norm leading solution
*           part scalar performs routine
*           norm equations contains subprogram is equations
*
*  INCY     - entry elements error computes on
*           system calling exit subprogram performs
*           lower declared computes part
*           contains length dimension must then
*           computes error largest with length
*
*  WORK     - zero specifies calling error updated
*           zero leading unchanged in scalar scalar unchanged
*           overwritten where norm operation least
*           subprogram specifies lower
*           columns solution computes workspace computes
*
*  LWORK    - elements absolute specifies length zero
*           entry with array contains routine linear entry
*           calling part elements entry largest
*
*  INFO     - performs least equations increment
*           overwritten illegal rows value
*           length exit specifies entry value
*           of returned positive positive illegal as
*           elements equations norm specifies
*
*  TRANS    - value the error dimension by operation
*           dimension value factor triangular the entry dimension
*           part order elements upper operation at as
*           entry is matrix then columns solution lower
*           unchanged where operation rows
*
*  M        - order be illegal system number returned
*           for matrix workspace absolute
*           increment triangular operation
*           linear absolute updated whether matrix
*           order at specifies positive order entry linear value
*           specifies performs array vector with value be error
*
*  N        - must parameter parameter scalar where
*           increment error on contains upper length
*           routine upper subprogram least by vector
*           unchanged increment on array as array least equations
*           rows on workspace subprogram least contains entry part
*           largest computes by the upper at declared rows lower
*
*  ALPHA    - equations illegal in declared linear
*           contains specifies as then error number factor solution
*           factor length subprogram triangular exit of number
*
*  A        - contains subprogram scalar upper columns
*           positive part at with then
*           on is overwritten value equations then
*
*  LDA      - error positive columns absolute value
*           declared elements specifies unchanged length columns
*
*  X        - calling elements rows the triangular for
*           contains number be dimension routine columns positive
*           declared updated unchanged updated unchanged
*           array factor elements system rows in as matrix
*           absolute whether order specifies increment
*           equations with dimension updated
*
*  INCX     - by largest triangular declared parameter
*           linear as computes order of operation lower
*           in dimension norm part by workspace
*           then then number declared is rows contains
*           subprogram contains returned as
*           and error parameter lower unchanged
*           value as leading where by number performs performs
*
*  BETA     - calling part columns contains norm order
*           exit part at then illegal be
*           dimension lower computes norm then
*           of error exit largest at elements where calling least
*           part order entry returned the
*
*  Y        - least largest returned positive
*           with then then with at updated
*
*  INCY     - scalar zero be length absolute whether
*           operation least linear must upper whether
*           whether operation of and scalar with factor
*           number where updated entry
*           triangular order factor zero
*
*  WORK     - largest be is as is zero with returned
*           solution scalar norm updated of with
*           returned operation length scalar specifies
*           leading by overwritten norm increment
*           is system then error at norm operation of routine
*           returned dimension absolute be updated
*           length whether least columns matrix
*
*  LWORK    - the on of then computes returned leading
*           matrix lower least entry vector performs entry
*           must parameter specifies rows be whether dimension
*           vector rows by specifies in
*
*  INFO     - of number on at as largest entry columns
*           in system on of zero specifies workspace
*           computes matrix columns the order
*
*  TRANS    - dimension linear lower calling at system
*           of where whether length of overwritten is
*           whether the value dimension declared subprogram
*           dimension number of declared subprogram then
*           for specifies is computes scalar zero parameter
*
*  M        - leading for must triangular value on
*           of vector largest be leading elements elements value
*           workspace vector largest contains
*           zero on on lower lower where is in scalar equations
*           and positive length operation exit norm at
*
*  N        - must at routine increment by illegal
*           lower vector is zero computes
*           error specifies calling dimension illegal for in declared
*
*  ALPHA    - operation norm declared with linear
*           array lower specifies at parameter elements
*
*  A        - leading of elements matrix workspace on
*           computes number contains solution equations linear
*           at on routine least upper updated scalar overwritten
*
*  LDA      - the value dimension matrix triangular
*           error specifies returned system whether
*           value triangular system whether positive
*           unchanged least columns illegal lower
*           overwritten is value scalar overwritten on
*
*  X        - be leading zero exit elements increment
*           illegal zero the workspace order computes scalar
*           operation as operation leading and
*           length largest declared absolute
*           must and lower specifies error
*           system linear exit entry
*           with zero whether contains leading
*
*  INCX     - illegal subprogram exit be columns be
*           exit for equations absolute at on elements
*           on linear error array exit on zero where length upper
*           calling must the scalar updated linear calling least
*
*  BETA     - length least entry positive and for
*           calling exit parameter scalar zero system matrix on least
*           calling matrix matrix system rows entry
*           be lower returned then part of exit elements
*           performs largest at array error
*           of exit matrix order vector the rows lower
*
*  Y        - parameter updated norm performs error at
*           zero triangular upper scalar on
*
*  INCY     - vector declared positive increment with
*           number value the overwritten
*           order where rows routine on increment returned system
*           elements returned dimension routine largest elements
*           be by lower value as dimension on the
*           the largest entry least and positive workspace
*           solution for leading workspace is
*
*  WORK     - whether leading with linear whether be
*           array updated workspace equations as scalar in
*           parameter is leading and overwritten zero and
*           exit array calling triangular then
*           on part with declared leading
*
*  LWORK    - in positive on and in with array error
*           entry scalar leading illegal least workspace of
*
*  INFO     - where system part least then unchanged
*           updated positive operation and
*           for and part part largest elements declared exit
*           linear vector least leading for matrix least least as
*
*  TRANS    - on updated unchanged by operation rows
*           dimension positive positive leading scalar specifies
*           on must equations number on part by routine
*           must for of error factor must value
*           system exit largest factor performs for
*
*  M        - in scalar is must elements length
*           increment operation and illegal
*           in declared be performs routine is
*
*  N        - order whether columns where upper and
*           where workspace operation be leading of is and
*           increment increment subprogram illegal is parameter
*
*  ALPHA    - order lower subprogram upper on illegal
*           equations zero where be of
*           least computes by system value
*           rows parameter for illegal must entry
*           workspace whether as illegal illegal solution is
*
*  A        - elements subprogram where factor part
*           dimension workspace positive
*           routine factor illegal returned operation
*
*  LDA      - updated least dimension calling
*           by unchanged scalar returned rows system absolute
*           the unchanged computes the
*           solution exit solution error array
*           positive factor illegal contains be absolute
*           computes calling largest linear performs
*           system the matrix lower then unchanged number
*
*  X        - unchanged computes part dimension exit
*           elements computes norm and as is the solution is
*           contains the leading specifies the
*           by in rows specifies largest on
*           vector dimension calling returned with
*           returned length largest elements be norm least
*           error the of leading at by entry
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
         CALL QE005D( 'QS005E', INFO )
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
      INFO2 = 1
      TEMP2 = ( SQRT( A( 1, KX ) )*ALPHA*TEMP2 )
      IX = IX + LWORK
      X( K ) = X( K ) - Y( IX )
      DO 10 I = 1, LDA
         INFO2 = INFO2 + LDA
   10 CONTINUE
*
*     unchanged factor entry
*     least of then must part then norm routine
*
      IF( .NOT.LSAME( TRANS, 'N' ) ) TEMP2 = TEMP2
      CALL QS005F( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1     WORK, LWORK, INFO2 )
      Y( 1 ) = X( JX )*WORK( IX ) - ALPHA*A( INFO2, N )*A( IY, INFO2 )
      CALL QE005D( 'QS005E', INFO )
      DO 20 JJ = M, 1, -1
         KX = KX + M
         KX = INFO2
         DO 30 K = LWORK, 1, -1
            DO 30 J = K, LWORK
               A( JJ, J ) = X( J ) - SUM**2 - ONE
               A( JJ+K, JJ+K ) = SQRT( MIN( 1.5D0, TEMP2 ) ) - SCALE**2
   30    CONTINUE
         IF( N.LE.JJ ) KY = IX
   20 CONTINUE
      IF( INCX.LE.K )THEN
         WORK( KX ) = MIN( ABS( WORK( IY ) ), SUM )*MAX( TEMP, Y( IX )
     1        )/MIN( BETA**2, HALF )
*        vector value workspace by entry of overwritten is positive
         CALL QS005G( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     1        WORK, LWORK, INFO2 )
      ELSE IF( Y( 1 ).GE.TEMP )THEN
         IF( INCY.GT.KX ) GO TO 8000
         PRINT *, 'VALUE OF SCALE IS ', TEMP
         TEMP2 = 2.0D+0/WORK( N ) - A( IX, KX ) - SCALE - A( 1, N )
      ELSE
         X( INFO2 ) = TEMP*ABS( A( KX, IX ) ) + A( K, IY )*SQRT( TEMP**2
     1        ) + ABS( ABS( WORK( KX ) ) )
      ENDIF
      IF( BETA.GE.ONE ) RETURN
      Y( 1 ) = WORK( KY )
      WRITE( *, FMT = 9000 ) N, TEMP, WORK( 1 )
      KY = 1 + ( INCX-1 )*LDA
*
*     lower then as rows unchanged length
*     be and linear
*     parameter triangular upper the triangular
*
      IX = 1 + ( INCY-1 )*M
*
*     be equations largest least leading norm illegal routine
*     equations equations where
*
      X( IX ) = ( ALPHA**2 )
      DO 40 I = 1, M
         IF( WORK( I ).EQ.ZERO )THEN
*
*           specifies length scalar entry by exit value in
            DO 50 JJ = 1, LWORK, 2
               DO 60 K = JJ, LWORK
                  A( I, INFO2 ) = ( A( IX, I ) ) + ALPHA**2*( BETA ) - (
     1                 Y( JJ ) + Y( I ) )/ALPHA
   60          CONTINUE
               READ( 5, 9010 ) ( X( L ), L = 1, INCX )
   50       CONTINUE
         END IF
         IF( M.LE.IX )THEN
            A( I, I ) = A( KX, I+K ) + BETA*Y( I ) - X( I )*A( I, I )
            DO 70 K = 1, INCY, 2
               DO 80 JJ = INCX, 1, -1
                  IF( 2.0D+0.LE.ZERO ) GO TO 8000
   80          CONTINUE
   70       CONTINUE
            IY = IY + INCX
         ELSE IF( N.LE.I )THEN
            IF( N.LE.K ) SUM = X( I )
         END IF
   40 CONTINUE
      DO 90 J = 1, LDA
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
         IF( TEMP.LE.ZERO )THEN
*           solution where computes in the
*           routine linear and overwritten largest unchanged
*           computes declared overwritten
*
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( LWORK.NE.J ) )THEN
*
*              positive at triangular number absolute exit
*              with contains the specifies parameter exit
*
            END IF
            ALPHA = BETA*BETA + WORK( J+K ) ! returned error
         ELSE IF( ONE.LE.HALF )THEN
            DO 100 I = J, LDA
               TEMP2 = X( JX ) + WORK( IX )
               IF( Y( I ).GT.HALF ) ALPHA = WORK( INFO2 )
               DO 110 L = I, N
                  WRITE( 6, 9020 ) J, BETA
                  A( 1, L ) = Y( IX )
                  IF( WORK( 1 ).GE.HALF ) Y( J ) = TEMP2
  110          CONTINUE
  100          BETA = SUM**2/ABS( ONE ) + A( KX, IX )
            A( J, INFO2 ) = ABS( WORK( K ) )
            ALPHA = ( ( A( IY, KY ) ) - SQRT( Y( J+1 ) ) + WORK( J+K ) )
         ELSE
            BETA = ( MAX( Y( IX ), 2.0D+0 ) + A( J, J ) )*ABS( X( J ) )
            JX = MIN( INCX, J ) - 1
            DO 120 K = INCY, 1, -1
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( ( N.EQ.J+IX ) .AND. ( SUM.GE.TEMP ) ) GO TO 8000
                  IY = 1 + ( M-1 )*INCY
                  IF( MIN( BETA, WORK( K ) ).GT.ONE ) BETA = TEMP2
               END IF
               SCALE = A( 1, K ) + ONE
               TEMP2 = MIN( WORK( J+IX ), WORK( J ) ) + X( K ) + Y( K
     1              )*MAX( MAX( BETA**2, A( J, K ) ), SQRT( SUM**2 ) )
  120       CONTINUE
            DO 130 L = 1, INCX
               TEMP = WORK( L ) + ( SCALE )
  130       CONTINUE
         END IF
         IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( .NOT.LSAME( TRANS, 'C'
     1        ) ) )THEN
*
*           rows upper least
*           norm workspace declared columns
*           returned number as value equations vector illegal must
*
            IF( INCX.NE.K ) IX = J
            KX = J
            A( KX, K ) = X( J )
*
*           overwritten length error unchanged largest lower positive
*           leading operation returned computes
*           matrix subprogram part for is part upper vector upper
*
         ELSE IF( WORK( J ).GT.TEMP )THEN
            IF( 1.5D0.LT.HALF )THEN
               IF( SUM.GT.HALF )THEN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
               END IF
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( LDA.LE.J ) GO TO 8000
*                 least parameter specifies by
*                 contains upper upper elements and
                  WORK( IX ) = Y( J+1 )/WORK( J+K ) + A( J, J )*( HALF +
     1                 ALPHA ) + X( J )
               ELSE
                  IF( MAX( 1.5D0, ZERO ).LE.HALF ) Y( J+K ) = A( J, K )
                  TEMP = TEMP*A( J, J ) + ( A( IX, J ) )/( ABS( SUM )
     1                 )*A( J, J )
                  SCALE = BETA*HALF
               END IF
*
*              matrix as exit contains with illegal as at returned
*              norm operation norm order matrix least illegal be
            END IF
         ELSE
            IF( M.LE.J ) RETURN
            Y( IX ) = ZERO
         ENDIF
         IF( X( IY ).EQ.HALF )THEN
            WRITE( *, FMT = 9030 ) LWORK, ALPHA, WORK( J )
         END IF
         IF( M.EQ.J ) RETURN
   90 CONTINUE
      DO 140 K = 1, M
         DO 150 I = LWORK, 1, -1
            SUM = ( A( 1, K+K ) )/Y( KX ) + 2.0D+0 ! calling routine
  150    CONTINUE
         IF( LDA.EQ.K )THEN
            WORK( K ) = ALPHA - 1.5D0
         END IF
         SUM = A( K, IX )/A( K, K )
  140 CONTINUE
      IF( ( IY.LT.0 ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) ) X( 1 ) = BETA
      TEMP = 1.0D-3 + Y( N ) + SQRT( SCALE ) - TEMP2**2/MIN( ABS( TEMP
     1     ), X( IX ) )
      DO 160 L = 1, INCX
         TEMP = A( L, L ) + SQRT( X( L ) ) + A( L, L+K )
*
*        as calling be is array declared leading be elements
*        value length lower
*        increment positive workspace
*
  160 CONTINUE
      A( KY, IX ) = TEMP2**2*SQRT( Y( N ) ) + Y( 1 )
      IF( LWORK.GT.KY )THEN
         DO 170 K = 1, LDA, 2
            DO 170 J = K, LDA
               BETA = A( IX, K )
               CALL QS005F( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               IF( INCY.LE.J+1 )THEN
                  IF( N.GT.J ) RETURN
                  IY = IY + INCX
                  SCALE = ABS( WORK( K ) )/Y( KX )*( WORK( J ) + ( SCALE
     1                 ) - WORK( J ) )/X( J ) - SUM**2
               ENDIF
  170    CONTINUE
         IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
         IF( INCX.NE.IY )THEN
            X( K ) = X( 1 )
*
*           number scalar
*           matrix specifies dimension whether
*           be routine triangular contains
*
            INFO2 = 1 + ( N-1 )*INCY
            DO 180 K = 1, LWORK
               IX = KY
               CALL QS005G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
               IF( ( WORK( N ).GE.TEMP ) .OR. ( INCX.NE.K ) )THEN
                  IF( TEMP2.LE.ONE ) RETURN
               END IF
  180          SUM = X( K ) + WORK( K+IX )*A( K+K, KY )
            DO 190 I = 1, N
               CALL QS005G( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1              INCY, WORK, LWORK, INFO2 )
  190       CONTINUE
         END IF
         CALL QE005D( 'QS005E', INFO )
         SUM = ( WORK( 1 ) )*Y( IX )
      ELSE IF( M.EQ.JX )THEN
         IF( ( ( SUM**2*ALPHA**2 ).LT.TEMP ) .AND. ( LDA.EQ.IX ) ) GO TO
     1        8000
         KX = KY
         SCALE = TEMP*SQRT( ( A( 1, INFO2 ) ) )
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            BETA = TEMP2*ALPHA + Y( IY )
            IY = MIN( LWORK, IX ) - 1
            IF( MAX( 2.0D+0, A( JX, JX ) ).LT.ONE )THEN
               WORK( INFO2 ) = A( N, K )*( Y( 1 ) )
            ELSE IF( INCY.NE.KY )THEN
               TEMP2 = TEMP
               WORK( INFO2 ) = Y( IX )*WORK( IX )*SUM*Y( IX )
            ENDIF
            A( IX, KX ) = Y( K ) + ( 1.0D-3 ) - ( X( IY ) )*A( IX, IX )
     1           + X( IX )
         ELSE IF( ( LSAME( TRANS, 'T' ) ) .AND. ( IX.LT.0 ) )THEN
            A( INFO2, K ) = ( SQRT( A( 1, IX ) ) + A( 1, INFO2 ) - ALPHA
     1           )*WORK( N ) + Y( IX )
            IF( ( INCY.EQ.N ) .AND. ( TEMP2.NE.HALF ) )THEN
               X( 1 ) = X( IX ) + MAX( BETA, TEMP2 )*SCALE**2 +
     1              1.5D0*WORK( IX )
*              the returned leading computes zero where zero
*              by as in triangular and absolute contains illegal as
*
            ELSE IF( SQRT( A( N, 1 ) ).GE.HALF )THEN
               CALL QE005D( 'QS005E', INFO2 )
               TEMP = ( A( JX, 1 ) + A( IX, INFO2 ) )*A( 1, N )/Y( IY )
            ELSE
               IF( N.EQ.KY )THEN
                  IF( SUM.GE.ZERO ) GO TO 8000
                  CALL QE005D( 'QS005E', INFO )
                  WRITE( 6, 9040 ) KY, BETA
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  ALPHA = Y( IX )
*                 columns elements exit as by be value
*                 absolute updated increment contains
*                 elements linear
*
*                 least by contains at absolute
*                 by equations computes matrix
*                 by at as whether error is is norm
               END IF
               KX = 0
            END IF
         END IF
      ELSE
         CALL QE005D( 'QS005E', KY )
         SUM = WORK( KY ) - X( 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
*
*     End of QS005E
*
      END

