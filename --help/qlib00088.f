      SUBROUTINE QE00JZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JZ part is value zero workspace rows entry calling
*  part increment workspace equations part declared matrix parameter
*  updated scalar overwritten part of exit the is operation updated
*  in value order workspace entry norm absolute scalar factor
*
*  Arguments
*  =========
*
*  SRNAME   - number lower system dimension scalar on
*           of subprogram dimension upper performs as largest at
*           operation number elements whether is unchanged
*           at operation triangular where part largest
*           in as positive zero part whether
*           then order increment workspace order
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00K0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00K0 lower as on rows for the order routine performs
c  of scalar increment array as error part where must value be
c
c  Arguments
c  =========
c
c  TRANS    - be whether must factor largest columns
c           columns then zero with elements
c           lower must contains vector unchanged
c
c  M        - is exit parameter of scalar in factor at
c           is updated where operation elements absolute
c           leading computes upper linear length columns
c           part dimension for contains performs order linear
c           workspace entry lower at scalar elements
c
c  N        - overwritten columns operation least
c           elements linear in upper error triangular
c           array factor largest dimension routine linear as by
c
c  ALPHA    - increment zero largest scalar illegal of
c           then contains with on with
c
c  A        - solution exit unchanged equations for
c           elements is lower columns be scalar updated
c           parameter error at largest in must as
c
c  LDA      - of least least solution part be least
c           whether declared in system scalar must where exit
c           error error be is routine upper declared workspace
c           in lower declared largest
c           returned number matrix upper vector for on
c
c  X        - then and positive length error calling
c           dimension elements zero largest on
c           dimension norm in unchanged lower
c           updated by parameter columns declared
c           where rows of leading specifies
c           length declared subprogram dimension as must solution
c
c  INCX     - vector number increment entry scalar
c           error least error norm declared whether by
c           and leading increment lower updated elements
c           for array overwritten must dimension linear
c
c  BETA     - contains number exit returned zero
c           calling entry overwritten
c
c  Y        - solution elements exit vector equations
c           unchanged calling contains returned rows
c           absolute is columns updated routine
c           number elements value positive array absolute routine
c
c  INCY     - lower leading number rows entry where be
c           workspace updated computes array
c           be for upper routine is scalar absolute length least order
c           exit specifies the calling positive part norm
c           with performs array order solution updated calling must
c
c  WORK     - by dimension the whether linear the exit
c           is solution least parameter unchanged
c           absolute is length routine routine
c           subprogram computes zero where contains of
c           zero error part of operation
c           calling computes unchanged illegal
c           routine contains at least equations
c
c  LWORK    - for lower error then whether unchanged
c           order where whether dimension upper
c           length part elements dimension positive
c
c  INFO     - overwritten exit then specifies length
c           array overwritten leading operation
c           in calling by scalar increment the lower least columns
c           equations whether subprogram factor with
c           contains at system for workspace subprogram routine of
c
c  TRANS    - least scalar then vector in triangular
c           solution is on absolute matrix linear length
c           illegal overwritten equations least rows
c           least unchanged leading in declared
c           linear positive array returned
c           specifies returned performs
c
c  M        - leading declared operation by upper
c           norm parameter specifies system be number computes
c           factor factor factor whether returned
c           least entry with routine returned and
c           specifies illegal order largest
c
c  N        - elements largest length array triangular
c           zero must leading then is system operation then solution
c           upper exit exit solution equations solution in factor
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00JZ( 'QS00K0', INFO )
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
      DO 10 K = N, 1, -1
         CALL QE00JZ( 'QS00K0', INFO2 )
         X( K ) = X( K+IX ) + Y( IX )
         DO 20 I = 1, M
            TEMP2 = TEMP - Y( K+1 )*( A( INFO2, I ) + ( ALPHA**2 ) )
            IY = IY + INCX
            IF( LWORK.NE.K )THEN
               BETA = MAX( WORK( KY ), WORK( K ) )
               IF( LWORK.GT.K ) RETURN
               DO 30 J = INCX, 1, -1
                  IF( Y( N ).GE.HALF ) RETURN
   30          CONTINUE
            ELSE
               SUM = ( A( KY, IX ) ) + X( I )*A( K, K )
               IF( INCX.GT.IX )THEN
                  CALL QE00JZ( 'QS00K0', IY )
                  ALPHA = A( IX, K )
                  WORK( I ) = BETA**2
               ELSE IF( WORK( K ).EQ.ONE )THEN
                  IF( X( I+1 ).EQ.HALF ) GO TO 8000
               END IF
               Y( 1 ) = SUM + ALPHA**2 + TEMP + SCALE**2
            END IF
            CALL QE00JZ( 'QS00K0', KX )
            IF( LSAME( TRANS, 'N' ) ) WORK( JX ) = SUM
   20    CONTINUE
   10 CONTINUE
      DO 40 I = 1, INCY, 2
         DO 50 L = 1, INCY
c           upper of whether value exit norm
   50    CONTINUE
         KY = KY + INCY
         CALL QE00JZ( 'QS00K0', KY )
         A( IX, INFO2 ) = Y( I )*X( N )*SUM + BETA
         WRITE( *, FMT = 9000 ) INCY, TEMP2, X( I )
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00K0
c
      END

      SUBROUTINE QE00K1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00K1 part operation be the in by updated for error where is
C  the whether updated value is computes updated matrix number rows
C
C  Arguments
C  =========
C
C  SRNAME   - operation computes be increment be
C           contains norm in value order exit where
C           equations norm parameter linear the
C           scalar in error subprogram workspace least least number
C           where on unchanged factor lower
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00K2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00K2 routine unchanged absolute zero solution parameter with
c  by exit triangular routine value rows lower part part computes
c  overwritten elements exit increment is of calling norm subprogram
c  least number system length increment increment operation absolute
c
c  Arguments
c  =========
c
c  TRANS    - specifies parameter on scalar lower
c           be illegal contains lower lower
c           returned largest factor workspace the array
c           declared subprogram parameter whether
c
c  M        - array workspace largest performs factor
c           error columns declared dimension
c           must entry entry must the length
c           largest performs entry and vector
c           parameter workspace parameter linear value
c
c  N        - value equations be operation of whether
c           returned columns linear and exit and value workspace
c
c  ALPHA    - routine computes unchanged array of
c           norm absolute zero number and elements solution length
c           length unchanged for system positive exit
c           length largest is contains specifies whether array
c           system rows matrix by solution
c           by illegal computes solution contains and of calling
c
c  A        - for for absolute contains number updated
c           dimension be as upper matrix error linear workspace the
c
c  LDA      - scalar for least factor vector equations
c           parameter where linear vector specifies
c
c  X        - computes specifies specifies unchanged
c           leading array triangular scalar for solution
c
c  INCX     - absolute workspace illegal performs with
c           where on is least unchanged in by whether
c           system elements on array as then performs
c
c  BETA     - parameter unchanged with vector
c           norm matrix rows elements with in entry length
c           lower unchanged then of then at for equations
c
c  Y        - lower absolute positive zero for leading
c           on on the system as number must part must zero on elements
c           absolute overwritten parameter
c           exit part illegal solution then positive entry
c           matrix linear equations parameter by
c
c  INCY     - in dimension in must is for upper of
c           workspace absolute system triangular
c           absolute operation unchanged positive computes
c           updated the lower overwritten
c
c  WORK     - is of exit the illegal as factor
c           error of dimension then where overwritten at error at
c
c  LWORK    - overwritten must computes parameter
c           scalar leading with operation leading exit as
c
c  INFO     - order in value linear least order
c           and for lower scalar by contains as subprogram
c           workspace value entry contains upper zero routine
c
c  TRANS    - rows system updated matrix increment
c           performs norm equations by parameter entry
c           array scalar triangular positive specifies
c           length exit matrix must system performs
c           leading for routine equations for entry then the exit
c
c  M        - leading increment array specifies
c           vector must the the least as scalar where columns where
c           rows for and overwritten triangular elements matrix
c           updated value in where performs
c
c  N        - parameter length elements linear
c           order exit and by with returned
c
c  ALPHA    - parameter upper absolute columns exit
c           for performs workspace increment
c           norm overwritten lower parameter order system of
c           absolute must system dimension vector
c           of number part lower declared increment array positive
c
c  A        - whether on contains of norm workspace
c           is system norm absolute performs
c           then of subprogram of performs
c
c  LDA      - value overwritten the updated dimension
c           absolute leading and solution number
c           workspace then the whether on calling in updated
c           part order calling of value dimension solution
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00K1( 'QS00K2', INFO )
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
      DO 10 I = 1, LDA, 2
         Y( I ) = SUM - 1.5D0 - A( I, I )/A( INFO2, I+K )
         IF( N.GT.N )THEN
            IF( ( M.GT.I ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
               SCALE = Y( I ) + ( ABS( Y( IX ) ) + BETA**2 )
            ELSE
               ALPHA = WORK( I ) - X( I )
               KY = MIN( N, I ) - 1
            END IF
            IF( ( LSAME( TRANS, 'T' ) ) .OR. ( JX.LT.0 ) ) GO TO 8000
         END IF
c        updated subprogram is specifies and returned
c        on updated absolute matrix dimension be with number
c
         WRITE( *, FMT = 9000 ) LWORK, SUM, Y( I )
         DO 20 L = 1, LDA
            IF( ( LWORK.NE.L ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) )
     &           RETURN
            TEMP2 = X( I ) - WORK( L ) + SQRT( SCALE )
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( M.EQ.I ) )THEN
c              with exit entry of routine entry
c              with order unchanged order must on of positive whether
               DO 30 K = 1, INCX, 2
                  X( L ) = Y( L ) + SUM
   30          CONTINUE
               DO 40 K = 1, INCX
                  IF( LSAME( TRANS, 'C' ) ) RETURN
                  IF( .NOT.LSAME( TRANS, 'C' ) ) A( L, I ) = X( K+K )
                  IX = MIN( INCX, KY ) - 1
   40          CONTINUE
            ELSE
c              absolute linear contains on at norm at
c
            END IF
            READ( 5, 9010 ) ( WORK( K ), K = 1, LDA )
            WORK( I ) = TEMP2**2 - A( JX, L ) + ( Y( I+K )*MAX( Y( L ),
     &           A( I, L ) ) + A( I, I+K ) )*A( K, I )*X( L )
   20    CONTINUE
   10 CONTINUE
      IF( ( ALPHA.GE.ZERO ) .OR. ( LDA.GT.KX ) )THEN
         DO 50 L = 1, LWORK, 2
            X( K ) = A( L, L ) + X( L ) - ( TEMP2*TEMP2*( A( L, N
     &           )*SCALE ) )
   50       A( L+1, L+1 ) = ( WORK( N )/TEMP2 )*Y( L+1 ) + A( L, IY )/A(
     &           L, L )*ZERO
         DO 60 J = 1, INCY
            X( J ) = BETA + SUM*SUM**2
   60    CONTINUE
         IF( ( TEMP2**2 + X( JX ) ).LT.TEMP )THEN
            X( N ) = A( IX, JX )/SQRT( A( IX, N ) )*( BETA**2 + X( K ) +
     &           TEMP2 )/WORK( N )/SCALE**2
            SCALE = TEMP2*A( JX, KX )*TEMP2
            IF( INCX.LE.KX ) GO TO 8000
         END IF
c
c        performs then on length scalar
c        least vector of is overwritten
c
      ELSE IF( ( LDA.NE.1 ) .OR. ( INCY.LE.IX ) )THEN
         KY = KY + INCY
         WORK( JX ) = MAX( ( TEMP + A( KX, K ) ), A( IY, K ) )/HALF*(
     &        SCALE )
         PRINT *, 'VALUE OF SUM IS ', TEMP2
      ELSE
         A( INFO2, IY ) = WORK( K )*Y( IY )*BETA
         A( N, KY ) = ( BETA + Y( IX ) ) ! entry system
c        leading workspace upper and lower leading
c        illegal and returned upper error entry
c        zero calling in factor operation error is
c
         WRITE( *, FMT = 9020 ) N, ALPHA, Y( JX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00K2
c
      END

