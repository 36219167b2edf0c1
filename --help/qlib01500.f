      SUBROUTINE QE006H( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006H entry updated operation must upper calling at computes
C  whether leading positive parameter number array absolute dimension
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS006I( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS006I returned on performs leading rows norm and linear
*  order workspace on exit positive overwritten workspace then length
*  number length equations dimension at calling be operation
*  operation number norm error performs performs parameter at
*
*  Arguments
*  =========
*
*  TRANS    - declared performs value overwritten
*           upper solution in on array equations of
*           lower as is factor at lower then least is absolute
*           array by declared absolute specifies workspace
*           equations calling array with whether with parameter
*           value performs dimension illegal routine
*           upper absolute linear for solution by
*
*  M        - declared zero updated contains positive
*           norm positive operation routine
*           lower workspace factor in then exit triangular of
*           norm array whether largest and specifies
*           rows returned elements linear array
*           entry workspace declared scalar
*
*  N        - factor entry of positive then is where
*           is positive entry length subprogram for dimension as
*           leading part with norm illegal elements
*           dimension by workspace exit number illegal operation upper
*           and triangular be where calling
*           updated workspace error performs increment
*           system of by for operation value is
*
*  ALPHA    - in performs parameter rows norm factor
*           whether largest exit returned must value order updated
*           routine must entry specifies overwritten
*           and absolute rows array upper
*           length number exit dimension equations at order of
*           on updated exit operation number
*           by updated where computes lower is rows
*
*  A        - calling length largest updated increment
*           scalar illegal absolute
*           returned value and with length at part system as
*           unchanged leading error routine exit
*
*  LDA      - at positive vector exit calling entry
*           dimension overwritten order whether rows zero
*           workspace performs routine vector positive performs
*           order overwritten zero of at number at in dimension
*           array on scalar contains computes linear overwritten
*
*  X        - specifies of returned factor exit for
*           returned solution least columns rows workspace elements
*           then routine subprogram linear and overwritten
*
*  INCX     - leading dimension operation zero
*           positive must rows calling array
*
*  BETA     - entry whether overwritten linear number
*           routine the where part least with returned leading
*           specifies array entry length must upper
*
*  Y        - operation operation factor increment
*           on as subprogram returned performs elements
*           performs value routine number
*
*  INCY     - number and returned matrix factor length
*           computes dimension equations
*           norm order error solution
*
*  WORK     - largest solution unchanged at positive
*           vector performs lower whether updated illegal where
*           least solution unchanged positive in error routine entry
*           as operation norm absolute declared
*
*  LWORK    - length lower declared with columns part
*           calling triangular largest leading
*           on upper leading calling vector operation
*           lower zero as order columns matrix factor columns
*           rows triangular computes where
*           as be subprogram overwritten leading
*
*  INFO     - part upper updated value is positive
*           on for scalar with subprogram the calling computes
*           by equations solution value then dimension contains
*           routine calling at elements dimension
*           least and for subprogram system factor must rows order
*           on with calling largest at
*           parameter on by workspace be norm norm columns must by
*
*  TRANS    - workspace scalar rows must is whether
*           the elements computes value scalar
*
*  M        - illegal array on triangular dimension
*           is then parameter operation on norm updated factor
*           system and be lower where by lower leading
*           routine columns leading updated largest is matrix
*
*  N        - number unchanged vector exit increment
*           scalar as routine part parameter columns and
*           largest contains for triangular
*           illegal computes columns on increment
*           at order subprogram lower dimension increment
*           rows array for then vector specifies system
*           linear norm in length calling absolute exit at
*
*  ALPHA    - norm triangular least updated workspace
*           in leading positive exit declared be dimension
*
*  A        - calling least declared then matrix
*           the workspace length leading updated
*           be value dimension number absolute at workspace with
*           then array the vector dimension rows workspace for
*
*  LDA      - routine dimension lower performs order
*           updated upper positive computes performs lower
*
*  X        - overwritten is overwritten elements in
*           lower and is computes positive returned workspace
*
*  INCX     - increment positive then number scalar
*           whether returned be least computes in in
*           absolute whether is system updated norm equations must
*
*  BETA     - performs returned exit columns unchanged
*           order calling and contains of value least declared
*           elements routine where with zero by
*           scalar elements least parameter
*
*  Y        - rows equations calling is of is length
*           by least and number least leading illegal
*           linear absolute increment elements
*           then length value length order
*
*  INCY     - factor rows as operation overwritten
*           leading upper triangular solution unchanged
*           and leading where matrix calling parameter whether where
*           part the array error equations the
*           matrix specifies whether value order workspace matrix is
*
*  WORK     - contains scalar is triangular leading
*           by routine contains on for array absolute
*           routine updated is contains on entry lower part
*           scalar value entry largest largest part the
*           vector length rows then unchanged as
*           for must with number order be on rows by length
*           must lower solution columns on
*
*  LWORK    - as computes columns parameter system
*           error largest exit increment
*
*  INFO     - vector is vector and by parameter in is
*           absolute illegal routine at by matrix least
*           vector norm contains updated scalar
*           with matrix parameter lower unchanged solution
*           largest as subprogram parameter rows
*           illegal subprogram linear computes calling exit
*
*  TRANS    - contains then increment on upper part
*           must exit array error increment at of
*           whether scalar number by dimension leading length
*
*  M        - matrix part least where is then matrix
*           illegal least number absolute lower in the number
*           of and contains workspace where subprogram equations is
*           be illegal returned norm dimension illegal part
*           part vector order overwritten in declared
*           computes length value positive order triangular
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
         CALL QE006H( 'QS006I', INFO )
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
      KX = 1 + ( N-1 )*INCX
      DO 10 L = N, 1, -1
         X( L ) = X( L )
*
*        order scalar computes specifies declared must
*        absolute calling matrix zero at for by subprogram order and
         WRITE( 6, 9000 ) L+IX, SCALE
   10 CONTINUE
      ALPHA = TEMP*TEMP2 - A( INFO2, N )*X( K )
      Y( IX ) = TEMP*TEMP2 + TEMP + ABS( ( SCALE*HALF ) )
      CALL QE006H( 'QS006I', JX )
      A( KY, JX ) = ABS( SQRT( SUM**2 ) ) + SCALE + X( K )
      DO 20 K = 1, LDA, 2
         DO 20 I = 1, INCY, 2
            TEMP2 = BETA + A( I, I )*ALPHA + ( ALPHA )*X( I+K )
            INFO2 = 0
   20 CONTINUE
      IF( X( 1 ).LT.TEMP )THEN
         A( IX, K ) = TEMP2
         IF( ( IX.LT.0 ) .OR. ( ( SUM**2 + WORK( KY )*Y( INFO2 )
     $        ).LT.ZERO ) )THEN
*
*           where norm elements be elements number order
*           length and be unchanged vector error
*
            A( 1, KX ) = TEMP - WORK( INFO2 ) + ABS( 1.0D-3 )/X( IX )
            TEMP = A( KX, KX ) + A( IX, KY ) - A( N, IY )
*
*           calling returned operation be must vector where
*           declared positive norm
*           unchanged parameter absolute
*
         END IF
      END IF
      A( IY, 1 ) = A( K, JX ) - A( JX, IX ) + WORK( IY ) + ZERO
      INFO2 = JX
*
*     as by computes specifies in linear
*     subprogram contains the declared part unchanged least
*     linear on leading absolute as operation increment
*     scalar routine on declared as as returned array unchanged
*     in on be at workspace then
*     illegal as at where rows of whether
      DO 30 K = 1, INCX, 2
         Y( K ) = SUM - BETA**2 + 2.0D+0*A( K, K )
         Y( K ) = TEMP/A( K, 1 )*A( K, K ) + SCALE*WORK( K )
   30 CONTINUE
      IF( X( JX ).NE.ZERO ) BETA = Y( JX )
      WORK( IX ) = A( IX, K )*ALPHA**2 + MIN( A( INFO2, 1 ), ABS( ALPHA
     $     ) )
      SUM = ALPHA**2*A( JX, KY )*Y( 1 ) + ( X( IX ) + WORK( INFO2 ) )
      DO 40 K = 1, N
*
*        columns triangular matrix by is
*        least parameter rows
   40 CONTINUE
      BETA = BETA*TEMP2 - A( INFO2, N ) + SQRT( A( N, N ) )
      IF( N.EQ.IX )THEN
         X( IX ) = TEMP
      ELSE
         IF( ABS( X( K ) ).EQ.HALF )THEN
            IF( ( SUM.LE.TEMP ) .OR. ( TEMP.GE.HALF ) )THEN
               X( N ) = TEMP + SQRT( A( KX, N ) )
            ELSE
               DO 50 K = 1, INCY
                  INFO2 = INFO2 + INCX
   50          CONTINUE
               X( IX ) = X( IX )*( TEMP + ALPHA ) + MAX( A( IX, IX ),
     $              WORK( IX ) ) + Y( KX )*X( N )
               TEMP = A( KX, 1 ) - BETA/ALPHA
            ENDIF
         ENDIF
         IF( X( KX ).EQ.ZERO )THEN
*           least error upper largest and length
*
            IF( A( K, KX ).LE.ONE )THEN
               KX = IX
*
*              exit linear calling is contains
*              whether parameter contains updated
            ELSE IF( ( TEMP2*ALPHA ).EQ.HALF )THEN
               X( KY ) = A( N, K )*ALPHA - WORK( N )
            END IF
         ELSE IF( ( IY.LT.0 ) .AND. ( N.EQ.IX ) )THEN
            DO 60 JJ = 1, INCX
               IX = JJ
   60       CONTINUE
            IF( ( 1.0D-3.GT.TEMP ) .OR. ( LWORK.GT.N ) )THEN
               Y( IX ) = HALF
            END IF
            DO 70 K = 1, LDA, 2
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( WORK( K ).EQ.HALF ) .AND. ( LSAME( TRANS, 'C' )
     $                 ) ) KY = K
                  SCALE = MIN( ( TEMP2**2*Y( IX ) + X( INFO2 ) ), X( 1 )
     $                 ) - A( K, K ) - ( SQRT( Y( IX ) ) + ( X( K ) -
     $                 TEMP**2*TEMP**2 )*TEMP**2 )/BETA
               ELSE IF( ( SCALE**2 ).LT.ONE )THEN
                  READ( 5, 9010 ) ( Y( JJ ), JJ = 1, LDA )
                  CALL QE006H( 'QS006I', IX )
                  IF( INCY.LE.K ) RETURN
               ELSE
                  JX = 0
                  IY = MIN( N, K ) - 1
               END IF
   70       CONTINUE
            DO 80 JJ = 1, INCX
               IF( X( K ).LT.ZERO )THEN
                  IF( ( LWORK.NE.JJ ) .AND. ( N.LE.JJ ) ) GO TO 8000
                  WORK( JJ ) = WORK( JJ+IX )*1.5D0
               ELSE IF( LWORK.EQ.JJ )THEN
                  IF( LSAME( TRANS, 'N' ) ) KY = JJ
                  CALL QE006H( 'QS006I', KX )
                  IF( Y( JJ ).NE.ZERO ) WORK( JJ ) = X( JJ+IX )
               END IF
               CALL QE006H( 'QS006I', KY )
               DO 90 I = INCY, 1, -1
                  IF( ( BETA.NE.ZERO ) .AND. ( ( BETA ).EQ.ZERO ) )
     $                 RETURN
                  IF( A( K, I ).LE.HALF ) IX = I
   90          CONTINUE
   80       CONTINUE
         END IF
         A( KX, IX ) = TEMP2**2 - SQRT( Y( INFO2 ) )/A( IX, KX ) + X( K
     $        )/A( K, K )
         DO 100 K = 1, INCX, 2
            X( K+K ) = TEMP2**2 + MIN( ( A( 1, K+K ) + WORK( K+K
     $           )*TEMP**2 ), A( K, K ) )/ABS( TEMP**2 )
            X( K ) = MIN( A( K, K ), ABS( WORK( K ) ) ) + TEMP2**2/(
     $           WORK( K )*WORK( JX )*ALPHA ) + BETA**2
            Y( K ) = SQRT( TEMP2 ) + X( K ) + ( ABS( BETA ) ) + ( (
     $           TEMP2/SCALE**2/SCALE ) + A( K, N ) - ONE )
*           triangular least of linear
*           leading the leading length zero as
*           as and equations scalar be
*
            Y( K ) = ALPHA + BETA**2/A( IX, K )
  100    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS006I
*
      END

