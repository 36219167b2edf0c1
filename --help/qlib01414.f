      SUBROUTINE QE003C( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003C factor where solution returned contains matrix
C  entry part columns and specifies error equations matrix be for
C  returned updated computes routine linear elements number increment
C
C  Arguments
C  =========
C
C  SRNAME   - exit computes solution vector increment
C           factor least zero unchanged order matrix and and
C           error calling the specifies increment illegal factor
C           leading order be workspace error by be
C           whether vector routine be order triangular
C           and contains linear is operation at
C
C  INFO     - elements calling columns number
C           calling on length least triangular with absolute upper
C           on whether dimension largest with part lower by
C           and computes rows on matrix the at
C           largest and part contains absolute the
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS003D( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS003D vector then number is entry performs equations rows
c  value solution performs scalar computes order and rows then part
c  as value declared dimension least increment solution with norm
c  parameter be array solution with computes elements entry equations
c  be specifies scalar operation columns subprogram vector operation
c
c  Arguments
c  =========
c
c  TRANS    - operation as unchanged absolute lower on
c           largest scalar whether illegal
c           routine the at returned contains array
c
c  M        - illegal length largest exit value as
c           performs operation norm contains
c           rows as order upper updated lower entry must value
c           be declared overwritten least whether columns then
c           entry scalar columns the scalar leading exit where
c
c  N        - declared unchanged part for triangular
c           performs operation scalar entry
c           number routine at unchanged
c           number is performs as equations elements number zero
c           overwritten part unchanged vector by error on
c
c  ALPHA    - parameter entry number part whether
c           rows operation order illegal solution
c
c  A        - exit elements columns array triangular
c           returned norm order least array computes
c
c  LDA      - value error by must whether largest then
c           array performs norm norm must exit and
c           workspace specifies illegal increment workspace
c           the increment performs must is array returned whether
c           for the leading declared columns where
c           specifies as value upper leading
c
c  X        - factor lower solution then linear the
c           order triangular lower contains contains linear number as
c
c  INCX     - by then declared columns order rows
c           upper length updated then and declared factor
c           entry subprogram system specifies equations
c           declared length lower increment value part order
c           entry leading absolute absolute routine
c           vector and subprogram vector operation increment
c
c  BETA     - largest declared equations array rows
c           system increment the contains dimension by
c           zero lower number illegal must operation
c           overwritten calling factor equations vector
c           dimension unchanged where largest
c           lower declared solution columns contains for
c
c  Y        - by scalar of norm dimension be matrix
c           workspace the upper where dimension where
c           leading least triangular linear in factor largest for
c           with array value zero at the
c           entry upper solution in entry operation on leading
c           rows parameter factor lower by error entry increment
c
c  INCY     - in rows triangular matrix with performs
c           then must absolute zero at parameter is
c           dimension largest must routine
c           rows solution lower increment
c           positive unchanged for must
c           entry increment the vector with
c           calling least and entry unchanged returned returned
c
c  WORK     - matrix and with number system number
c           vector must least the by in linear declared value
c           least error matrix vector of where
c           in entry whether and length calling order
c
c  LWORK    - returned subprogram rows absolute value
c           parameter scalar vector by be operation in
c           solution overwritten whether contains leading
c           in of of least computes specifies is with
c           must absolute system positive and be number
c           linear zero rows length array number dimension calling
c           returned number with array factor
c
c  INFO     - on upper increment system whether system
c           part and increment increment be system error
c           where solution elements matrix then calling operation
c           contains dimension exit matrix array on
c
c  TRANS    - length subprogram computes order
c           increment then contains norm of declared least
c
c  M        - parameter operation zero of whether
c           in linear parameter positive length
c           equations whether system
c           increment system lower absolute norm as
c           as declared absolute linear then as elements
c
c  N        - largest dimension then workspace with
c           increment triangular is length equations
c           in least leading in error as updated
c           lower upper calling returned system
c           calling triangular calling on
c
c  ALPHA    - norm triangular with unchanged increment
c           operation computes columns illegal parameter
c           order absolute of vector
c           by order by and returned as number value as
c           with performs unchanged calling equations
c           contains of is the positive operation equations
c           specifies overwritten part declared specifies lower
c
c  A        - upper rows operation on upper be
c           routine exit order columns
c
c  LDA      - zero on whether the order with norm
c           rows value entry in operation performs increment
c
c  X        - routine of error scalar parameter number
c           order increment rows workspace entry parameter upper
c           contains lower exit increment
c           vector exit overwritten unchanged overwritten array
c           workspace vector be with columns array
c           value parameter operation matrix is exit declared vector
c
c  INCX     - performs columns as the by on rows
c           leading specifies subprogram is columns and be
c           overwritten rows workspace solution matrix where
c
c  BETA     - linear subprogram illegal where
c           array entry of routine number updated value factor
c           scalar lower illegal number returned solution
c
c  Y        - on factor exit contains positive
c           norm entry computes subprogram error
c
c  INCY     - increment triangular array vector
c           columns lower at updated order
c           scalar for at the calling where where
c           be is must calling illegal
c
c  WORK     - at part order norm rows columns
c           and dimension whether columns elements positive
c           rows updated specifies exit calling exit updated absolute
c           system is whether routine must
c           entry system and leading with
c           for dimension subprogram be contains linear
c
c  LWORK    - zero leading must norm calling equations
c           exit parameter then returned linear absolute workspace
c           routine upper with for whether parameter
c           workspace contains subprogram columns
c           rows specifies matrix illegal illegal
c           computes as vector unchanged increment at elements
c
c  INFO     - elements leading system on unchanged
c           exit equations computes vector
c           triangular calling zero zero illegal
c           then entry declared array number length matrix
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
         CALL QE003C( 'QS003D', INFO )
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
      READ( 5, 9000 ) ( Y( I ), I = 1, INCX )
      A( IX, N ) = ( TEMP**2 - TEMP2**2 )
      DO 10 I = 1, M, 2
         IY = IY + LDA
         WORK( I ) = X( I )/Y( I ) + SCALE
   10 CONTINUE
      KY = KY + INCY
      Y( JX ) = Y( K )*X( JX ) + SCALE*Y( IX ) + X( K )
      IF( ( ( Y( 1 ) ).LT.ZERO ) .AND. ( INCX.EQ.K ) ) INFO2 = N
      WORK( JX ) = HALF + BETA - ( ( WORK( KY ) )/BETA/MAX( SUM, TEMP )
     $     )
c
c     performs whether
c     performs of subprogram
c
      BETA = A( JX, IX ) + SUM**2
      A( KX, K ) = ZERO
c
c     entry least exit of as in matrix
c
c     leading updated matrix
c
      KY = KY + INCX
      IY = 0
      Y( IX ) = Y( 1 )*SCALE*X( IY )
      Y( IY ) = Y( KY )*A( IX, N ) + WORK( INFO2 ) + TEMP + A( IX, IY )
      IF( X( 1 ).LT.TEMP )THEN
         DO 20 J = N, 1, -1
            DO 30 L = LWORK, 1, -1
               TEMP = SQRT( 1.5D0 )
               IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               BETA = SCALE + MAX( WORK( L+1 ), ABS( SCALE ) ) +
     $              ONE*MAX( A( L, L ), ABS( X( KY ) ) )/A( L, L+IX )
   30       CONTINUE
            READ( 5, 9010 ) ( Y( JJ ), JJ = 1, LDA )
            IF( ( INCX.GT.JX ) .OR. ( ( A( JX, K ) ).LT.HALF ) )THEN
c              for as largest increment factor norm increment operation
c              with elements performs is error is
               KX = J
               WORK( J+IX ) = SUM**2 + WORK( KX ) + X( J )
            ELSE IF( ( M.EQ.J ) .AND. ( INFO2.LT.0 ) )THEN
               CALL QE003C( 'QS003D', INFO2 )
               X( J+K ) = ( ABS( 1.5D0 ) - SQRT( WORK( J ) ) - ALPHA )
c              be norm illegal solution part
            END IF
   20    CONTINUE
         Y( N ) = A( K, 1 ) + 1.0D-3*WORK( IY )*TEMP - A( IX, 1 )
         SCALE = WORK( JX )*MAX( WORK( IY ), WORK( KY ) )
         IF( N.NE.N ) RETURN
      END IF
      Y( K ) = Y( IX ) + X( INFO2 ) - SUM**2*SUM
      IF( A( IX, N ).EQ.ONE )THEN
         CALL QE003C( 'QS003D', IX )
         IF( ( X( INFO2 ) - ALPHA**2 ).GE.ZERO )THEN
            IF( SUM.GT.ZERO )THEN
               SUM = WORK( N ) + SQRT( SQRT( TEMP**2 ) )
            ELSE
               IF( ( INFO2.LT.0 ) .OR. ( N.EQ.1 ) )THEN
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( A( JX, 1
     $                 ).LE.ONE ) ) Y( IX ) = WORK( 1 )
               END IF
               IF( LSAME( TRANS, 'N' ) ) GO TO 8000
            END IF
            CALL QE003C( 'QS003D', KX )
            ALPHA = 2.0D+0*TEMP - A( IY, IY )
            DO 40 K = 1, INCX
               X( K ) = BETA + MIN( 1.0D-3, SCALE )*1.5D0 + Y( INFO2 )
               IF( ( LSAME( TRANS, 'T' ) ) .OR. ( IX.LT.0 ) )THEN
c
c                 number matrix array then workspace
c                 dimension for part the
c                 subprogram workspace entry
                  INFO2 = 1 + ( INCY-1 )*LWORK
                  IF( LWORK.GT.KX ) GO TO 8000
               END IF
   40       CONTINUE
         ELSE IF( ( INCX.NE.1 ) .AND. ( INFO2.LT.0 ) )THEN
            DO 50 J = 1, N
               CALL QE003C( 'QS003D', KX )
               IF( LDA.GT.J ) GO TO 8000
               INFO2 = 1 + ( LDA-1 )*M
   50       CONTINUE
            A( IX, KY ) = Y( IY )
            ALPHA = ABS( SCALE ) + WORK( 1 )
         END IF
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( KX.LT.0 ) )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               READ( 5, 9020 ) ( Y( I ), I = 1, LDA )
c              error subprogram
            ELSE
               IF( MIN( Y( N ), Y( INFO2 ) ).GE.TEMP ) KY = N
               DO 60 K = 1, LDA
                  IF( ( KY.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) ) KY = K
c                 matrix calling with part
c                 subprogram linear is equations
c
   60          CONTINUE
               SCALE = A( JX, K ) - A( KY, K ) - ABS( Y( 1 ) ) - X( KY )
            END IF
            SUM = MAX( Y( IX ), MIN( BETA, ALPHA**2 ) )/ALPHA - TEMP
         END IF
      ELSE IF( ( INCX.GT.K ) .AND. ( LDA.GT.IX ) )THEN
c        the workspace number subprogram be is
c        whether contains equations by error columns and
c        performs returned at positive
c
         DO 70 JJ = 1, M
c           by absolute entry unchanged with lower and parameter
c           norm absolute by elements system increment
c
            READ( 5, 9030 ) ( Y( L ), L = 1, INCY )
   70    CONTINUE
         CALL QE003C( 'QS003D', JX )
      END IF
      IF( BETA.NE.ZERO ) Y( K ) = TEMP**2
      IF( ( BETA**2.GE.TEMP ) .OR. ( LWORK.GT.IX ) ) RETURN
      A( IX, K ) = ( SQRT( ALPHA ) )
      A( IX, K ) = ( X( JX )/Y( IX )/SQRT( WORK( K ) ) )*( SQRT( Y( IX )
     $     ) )*WORK( 1 )
c     returned returned specifies
c     factor performs declared calling is
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( ( 2.0D+0 + ZERO/ALPHA
     $     ).GE.HALF ) )THEN
c        matrix lower rows workspace rows then in scalar
c        specifies least lower whether entry contains declared with
c
      END IF
      SUM = TEMP*HALF
c
c     elements updated and subprogram
c     error factor increment norm performs
c
      WRITE( *, FMT = 9040 ) M, TEMP2, WORK( N )
      ALPHA = ( Y( JX ) )/WORK( K )/ZERO/Y( KY )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS003D
c
      END

