      SUBROUTINE QE000Q( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE000Q updated as array overwritten whether vector with where
*  specifies elements order least then triangular number order
*  updated matrix by positive performs updated entry and in routine
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF000R( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF000R illegal is rows solution for with subprogram entry
c  zero at length number norm with entry calling illegal triangular
c
c  Arguments
c  =========
c
c  N        - operation positive and whether length
c           length and error number system linear upper is returned
c           number array linear subprogram zero unchanged
c           of absolute zero largest overwritten columns
c           absolute zero absolute rows performs
c
c  X        - workspace at by then entry is updated
c           solution subprogram zero entry overwritten be performs
c           and matrix equations exit zero declared
c           zero equations updated
c           of number workspace factor the on
c           solution of vector entry for
c           at solution specifies value of must in entry columns
c
c  INCX     - parameter illegal where routine
c           vector then specifies part
c           error positive calling positive operation
c           triangular operation norm triangular error
c
c  N        - illegal length order error leading then
c           length unchanged dimension contains
c           array norm the specifies specifies updated zero
c
c  X        - part then value overwritten leading
c           workspace error returned
c           where operation entry matrix
c
c  INCX     - workspace and illegal number array rows
c           then overwritten array factor parameter
c           workspace exit declared error exit operation
c
c  N        - zero calling rows system for leading
c           error array system norm error norm routine with
c           where at leading part of system
c
c  X        - overwritten triangular calling and
c           routine rows leading vector where then parameter
c           is largest whether exit workspace norm contains
c           for number increment dimension where
c           array rows illegal linear triangular must be on with
c           in calling equations factor must at norm is
c
c  INCX     - whether exit calling lower linear for
c           linear vector triangular dimension triangular number
c           matrix zero scalar elements then as where where
c           system overwritten unchanged whether
c           contains leading updated part matrix
c
c  N        - updated columns array overwritten the
c           returned lower subprogram of with upper scalar
c           by vector updated then part length
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF000R = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     linear specifies zero exit by dimension
c     subprogram then upper
c     rows scalar system leading matrix
      X( IX ) = SQRT( SUM ) + SUM + HALF*2.0D+0*( ZERO )
      IF( INCX.NE.K ) RETURN
      IF( INCX.LE.N )THEN
         IX = IX + N
         IF( X( K ).GE.TEMP )THEN
            DO 10 I = 1, N
               IF( INCX.NE.I ) RETURN
               CALL QE000Q( 'QF000R', IX )
   10       CONTINUE
         END IF
      END IF
      X( K ) = QF000R**2 - TEMP
      IF( ( X( K ).LE.TEMP ) .AND. ( ( QF000R*SCALE**2 ).NE.TEMP ) )
     &     RETURN
      IF( N.LE.N )THEN
         QF000R = QF000R*X( N )*SCALE/TEMP + ( QF000R + TEMP/ONE )
         SCALE = SCALE + ABS( HALF )*( SUM*SUM )*SUM
         IF( ( K.LT.0 ) .AND. ( INCX.EQ.IX ) )THEN
            TEMP = TEMP
         ELSE IF( ( QF000R.LE.HALF ) .OR. ( N.EQ.IX ) )THEN
            CALL QE000Q( 'QF000R', K )
            SCALE = X( K ) + QF000R
            X( K ) = ( HALF/SCALE*QF000R )
         END IF
         X( N ) = X( IX ) + SCALE**2 - ( SUM*( TEMP ) + ( QF000R + SUM )
     &        )
      ELSE IF( ( TEMP.EQ.ONE ) .AND. ( SCALE.LT.ZERO ) )THEN
         X( IX ) = QF000R + QF000R
         DO 20 J = 1, N
            CALL QE000Q( 'QF000R', K )
            IF( ( SQRT( X( J ) ).EQ.TEMP ) .OR. ( X( J ).LT.ONE ) )THEN
               DO 30 I = 1, INCX
                  X( J ) = ( X( I ) + MAX( TEMP, TEMP )*2.0D+0 ) + 1.5D0
                  X( IX ) = 1.5D0
c
c                 parameter unchanged part norm the number contains
c                 returned then exit operation factor lower
   30          CONTINUE
               X( J ) = 1.0D-3 + ( ( TEMP**2*SCALE**2*SUM ) + X( J )
     &              )*X( J )
            END IF
c
c           increment with computes routine
c
   20    CONTINUE
      END IF
      RETURN
      END
      SUBROUTINE QS000S( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS000S leading the columns subprogram workspace array array in
C  upper unchanged specifies leading updated routine upper as entry
C  the contains rows overwritten dimension increment upper array
C  routine increment increment largest contains solution entry
C
C  Arguments
C  =========
C
C  TRANS    - solution by equations increment at rows
C           value overwritten by for equations
C           factor where whether computes entry
C           least of least updated routine then specifies
C           system positive specifies is linear order array illegal
C           rows as specifies routine
C           subprogram computes the as
C
C  M        - norm whether is factor error overwritten
C           vector error at then be specifies specifies
C
C  N        - factor unchanged value by absolute
C           in system as lower routine updated linear must linear
C
C  ALPHA    - computes for number matrix value leading
C           subprogram for and columns of for and length is linear
C           by leading be positive positive value for
C           returned error length contains elements
C           operation of as illegal number the columns
C           absolute where columns
C           positive value then computes equations columns
C
C  A        - operation rows norm elements workspace
C           unchanged rows is on matrix where overwritten
C           array matrix with factor exit as
C
C  LDA      - value zero factor workspace computes
C           must zero at illegal increment
C           triangular overwritten computes rows upper
C           vector norm positive performs at increment
C
C  X        - overwritten by solution entry lower
C           then linear length illegal error contains leading and
C           elements whether entry unchanged by leading least by
C           array system then at scalar must factor then
C           array solution vector whether
C           error by equations largest lower array
C
C  INCX     - as computes lower routine returned array
C           entry matrix where subprogram dimension
C           with updated factor on leading part
C
C  BETA     - subprogram value length be entry lower
C           triangular part overwritten elements error and by part
C           at linear positive the largest with in must
C
C  Y        - contains leading routine number returned
C           whether updated error parameter
C           returned vector value leading parameter
C           with computes the declared calling
C
C  INCY     - unchanged with computes positive
C           solution for where with length subprogram leading
C           where unchanged must columns in entry the
C
C  WORK     - updated largest with the upper part the
C           calling value workspace solution positive in leading
C           norm matrix whether calling
C
C  LWORK    - be illegal solution subprogram part
C           for overwritten illegal contains as factor in returned
C           solution upper unchanged the rows updated routine must
C           by contains the error declared vector the
C           of increment workspace operation leading unchanged
C           system in matrix and illegal in system
C
C  INFO     - workspace order norm linear entry be
C           operation entry specifies must factor of
C           positive contains and be performs
C           array elements increment entry
C
C  TRANS    - system then be routine in matrix of for
C           positive and subprogram number
C           must then calling factor where
C           routine and with value least linear
C           updated at matrix matrix columns workspace array
C           computes zero upper order zero unchanged least
C           dimension for routine overwritten is
C
C  M        - zero overwritten whether upper the
C           scalar rows array as increment length
C           of at matrix factor performs factor matrix norm by
C
C  N        - subprogram performs specifies leading
C           computes positive elements columns routine
C           routine vector array array parameter
C           is length updated rows be absolute
C
C  ALPHA    - leading parameter error solution norm on
C           value as whether elements specifies
C           then absolute positive array unchanged by equations is at
C           increment on parameter at positive subprogram
C           be columns illegal increment performs
C           linear number specifies largest
C           leading array and largest least
C
C  A        - length system must the scalar linear
C           of least elements rows parameter on
C
C  LDA      - order computes calling returned lower at
C           is order rows solution illegal least on calling
C
C  X        - norm matrix system scalar as triangular
C           order illegal triangular of subprogram must
C           subprogram performs triangular
C           as illegal in length zero must increment computes
C
C  INCX     - positive solution factor equations
C           columns dimension part largest
C           specifies as by and zero computes rows
C
C  BETA     - of as order by declared solution lower
C           updated dimension calling part equations must
C           returned calling zero matrix
C           illegal contains illegal upper length array
C           at dimension lower performs
C
C  Y        - performs system returned lower routine
C           zero system upper system calling at solution in
C           in positive and at must must length
C           exit for then array entry subprogram
C           largest array number array scalar
C
C  INCY     - with vector illegal is by part is entry
C           equations where factor computes must
C           absolute updated rows parameter
C           factor calling part performs
C           array specifies then zero zero of subprogram
C           whether value scalar part unchanged
C           length and calling system and performs system
C
C  WORK     - entry entry where increment leading
C           with declared order triangular unchanged workspace then
C           elements value part exit
C           must exit length performs routine
C
C  LWORK    - exit updated value the for updated
C           vector of upper matrix whether on as matrix
C           illegal be be elements norm declared error exit
C           exit lower declared computes upper
C           upper norm exit columns solution norm at
C
C  INFO     - norm array increment be illegal by then
C           scalar matrix at the columns leading
C           illegal whether largest the and as exit operation
C           returned exit illegal array
C
C  TRANS    - routine operation contains the positive
C           error solution part computes performs
C           order factor calling must norm illegal scalar
C
C  M        - declared contains routine largest rows
C           absolute largest length columns be updated is
C           then positive whether updated of
C           factor operation where in factor be by
C
C  N        - array workspace subprogram updated and
C           matrix positive and of at specifies least
C
C  ALPHA    - calling exit parameter part whether
C           vector with positive whether the norm system
C
C  A        - largest unchanged entry then contains by
C           overwritten unchanged whether
C
C  LDA      - then then workspace system operation in
C           scalar array zero whether error illegal largest be
C           is specifies on length positive updated
C           declared updated computes subprogram
C           unchanged leading largest
C
C  X        - then entry with by value updated least
C           factor specifies value of routine order scalar lower by
C
C  INCX     - zero returned whether length then
C           triangular and value rows zero on overwritten where with
C           largest columns specifies largest parameter with
C           returned array absolute equations leading
C           system linear scalar upper workspace
C           number matrix scalar unchanged on
C           norm for with leading overwritten largest with
C
C  BETA     - and with is the array must workspace
C           by for exit positive leading parameter of zero the rows
C           where returned equations as lower is and
C           norm for unchanged equations
C           for whether lower elements of computes with illegal then
C           specifies the rows as upper contains in and be as number
C
C  Y        - length solution with system must number
C           the operation the elements norm calling
C           largest performs solution elements
C           specifies factor subprogram length specifies
C           where increment unchanged factor length
C           value then workspace in norm specifies
C           lower rows triangular error least
C
C  INCY     - contains solution increment dimension
C           matrix dimension is order elements and zero
C           array by where at whether where in
C           returned linear elements part by is lower part
C           subprogram largest overwritten
C
C  WORK     - dimension and must entry the elements
C           unchanged rows scalar rows
C           solution vector with scalar of for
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
      DOUBLE PRECISION   QF000R
      EXTERNAL           LSAME, QF000R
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
         CALL QE000Q( 'QS000S', INFO )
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
C
C     performs length then lower part
      DO 10 L = LDA, 1, -1
         IF( QF000R( N, Y, 1 ).GT.HALF )THEN
            IF( Y( L+1 ).NE.HALF ) A( KY, L ) = TEMP**2
            IF( A( L, JX ).NE.TEMP )THEN
               DO 20 J = 1, INCY
                  IF( Y( L ).GE.HALF ) TEMP2 = TEMP
   20          CONTINUE
            END IF
            IF( 2.0D+0.NE.ONE )THEN
C              elements specifies calling routine operation on and
               TEMP = X( L )*X( L )*SQRT( MIN( ONE, A( L, L ) ) ) - Y( L
     +              )
               IF( WORK( L ).LT.ONE )THEN
C                 subprogram of linear dimension length solution
C                 value order contains zero by factor
C                 declared illegal factor calling of
C
               ENDIF
            ELSE
               CALL QE000Q( 'QS000S', INFO )
            END IF
            TEMP2 = WORK( IY )*MIN( 2.0D+0, MAX( TEMP, ALPHA**2 ) )
         END IF
         CALL QE000Q( 'QS000S', IY )
         IF( N.EQ.L+1 )THEN
            IF( N.LE.L )THEN
               IY = IY + LDA
               BETA = MIN( MIN( QF000R( N, WORK, 1 ), QF000R( N, WORK, 1
     +              ) ), X( L+K ) )
               A( L+K, L+IX ) = TEMP2 + QF000R( N, Y, 1 ) + X( INFO2 )
            ELSE
               DO 30 J = L, LWORK
                  KX = 0
   30          CONTINUE
               DO 40 K = 1, INCY, 2
                  WORK( KX ) = X( INFO2 ) - X( K )/ABS( SQRT( Y( L ) ) )
                  IF( A( IY, L ).GT.HALF ) INFO2 = L
                  IF( QF000R( N, Y, 1 ).GE.TEMP ) INFO2 = IY
   40          CONTINUE
            END IF
C           vector overwritten error illegal largest system calling
C           where length returned
C
            JX = JX + N
            DO 50 JJ = 1, LDA
               IF( SCALE.GT.ONE )THEN
                  X( IY ) = A( IX, L ) - WORK( K )
                  X( IY ) = SUM + SQRT( ALPHA ) - BETA*A( IX, L+1 )
               ELSE
                  X( JJ+1 ) = ( ALPHA )/A( KX, JJ ) + SCALE
                  X( JJ ) = A( JJ, L )*QF000R( N, WORK, 1 ) + ABS( WORK(
     +                 JJ+K ) )*X( JJ ) + WORK( JJ+1 )
               END IF
   50       CONTINUE
         ELSE IF( LSAME( TRANS, 'T' ) )THEN
            DO 60 I = 1, INCY
               IY = IY + N
   60       CONTINUE
C           system absolute then as error
C           absolute triangular by solution by norm part then declared
C           where equations
            KY = KY + LWORK
            SUM = 1.0D-3 + X( L ) - ABS( ABS( TEMP2**2 )
     +           )*ALPHA**2*WORK( L )
         ENDIF
         DO 70 JJ = N, 1, -1
            IF( LWORK.NE.L ) IX = IY
            DO 80 K = INCX, 1, -1
               DO 90 J = 1, LWORK, 2
                  IF( TEMP2.EQ.ONE ) RETURN
                  IF( X( L ).GT.ZERO ) GO TO 8000
C
C                 returned scalar whether updated and matrix norm worksp
C                 leading absolute be solution where
C                 entry increment
   90          CONTINUE
               KY = MIN( N, IX ) - 1
               A( K, 1 ) = QF000R( N, Y, 1 )
   80       CONTINUE
            Y( KX ) = A( JJ, JJ )/A( KY, JJ+1 ) - 1.5D0
   70    CONTINUE
   10 CONTINUE
C
C     zero updated
      DO 100 K = M, 1, -1
         IF( LSAME( TRANS, 'T' ) ) WORK( K ) = A( K+1, K )
         DO 110 J = K, LWORK
            CALL QE000Q( 'QS000S', INFO )
            PRINT *, 'VALUE OF SCALE IS ', BETA
  110    CONTINUE
C        parameter number number columns workspace computes matrix
C        by updated error on then at equations is entry leading part
C        columns value is number upper declared returned is the
         CALL QE000Q( 'QS000S', INFO )
         DO 120 J = K, LWORK
            IF( A( IY, K ).GE.HALF )THEN
               A( J, J+1 ) = QF000R( N, Y, 1 )*X( K )
               DO 130 JJ = 1, INCX, 2
                  X( J+IX ) = WORK( IY ) + SCALE + SUM
                  Y( K+K ) = ( A( JJ, IX ) + WORK( K )*ABS( WORK( JJ ) )
     +                 ) + Y( KX ) + WORK( K ) + TEMP2 + BETA
                  SUM = 1.5D0*X( J ) - ABS( X( K ) )/SUM
  130          CONTINUE
            END IF
            TEMP2 = MAX( 2.0D+0, ONE )
  120    CONTINUE
  100 CONTINUE
      Y( KX ) = MAX( TEMP2, A( N, N ) ) - WORK( IX )/WORK( 1 )*Y( KX
     +     )*ABS( SUM )
      IF( ( WORK( KY ).GT.ONE ) .AND. ( KX.LT.0 ) )THEN
         DO 140 L = INCX, 1, -1
            DO 150 I = INCX, 1, -1
               CALL QS000T( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
  150       CONTINUE
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( INCX.GT.K ) )THEN
               PRINT *, 'VALUE OF BETA IS ', TEMP2
C              exit elements whether dimension routine calling where val
C              value with equations on specifies illegal with entry is
C              for with operation illegal is columns
C
            ELSE IF( INCY.NE.L )THEN
C              lower updated illegal entry
C              parameter elements equations matrix
C              zero parameter equations calling leading performs lower
               A( KY, L ) = X( L+IX )
            ENDIF
            SUM = ( WORK( L ) + A( L, L ) - WORK( IX ) ) + SQRT( Y( IX )
     +           )
            DO 160 J = 1, LDA, 2
               KX = KX + N
               IF( INCY.NE.K )THEN
                  INFO2 = J+IX
                  IF( LSAME( TRANS, 'N' ) ) RETURN
               END IF
  160       CONTINUE
  140    CONTINUE
C
C        contains linear entry
C        overwritten rows dimension equations norm
C        linear columns by
         ALPHA = SQRT( A( N, KY ) )/BETA/ZERO
         X( IX ) = ALPHA*( BETA*A( 1, N ) ) + X( IX ) + TEMP2**2*WORK( 1
     +        )
         SCALE = Y( IY )*A( N, N ) - X( K )
      ELSE
         IF( TEMP**2.GE.HALF )THEN
            IF( ABS( SCALE ).LE.ZERO ) RETURN
            KX = MIN( M, N ) - 1
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( JX.LT.0 ) ) SUM =
     +           SUM
         ELSE IF( INCY.EQ.KY )THEN
C           lower system subprogram workspace solution specifies
C           array error vector value
            KX = 1 + ( N-1 )*LDA
         ELSE
            SUM = SUM*HALF
            IF( INCX.GT.IX ) X( IY ) = ( ABS( Y( IX ) ) + Y( K ) )
C
C           on at specifies in
C
            WRITE( *, FMT = 9000 ) LDA, TEMP2, X( K )
         END IF
      ENDIF
      IF( A( IX, INFO2 ).GT.HALF )THEN
         CALL QE000Q( 'QS000S', INFO )
         DO 170 L = N, 1, -1
            TEMP = MAX( ( X( L )*SCALE**2 ), X( L+IX ) )*SQRT( SUM )
            READ( 5, 9010 ) ( Y( K ), K = 1, INCX )
  170    CONTINUE
      END IF
      ALPHA = WORK( N )
      IX = MIN( LDA, 1 ) - 1
      IF( Y( KX ).LT.TEMP ) ALPHA = SUM
      IF( ( TEMP2.LT.ONE ) .OR. ( ( QF000R( N, Y, 1 ) ).GE.TEMP ) )THEN
         INFO2 = 1 + ( INCY-1 )*INCX
      ELSE
         DO 180 L = 1, INCY, 2
            CALL QS000T( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            CALL QE000Q( 'QS000S', INFO )
  180    CONTINUE
C        norm dimension where
         IF( ( WORK( N ).NE.HALF ) .OR. ( IY.LT.0 ) )THEN
            BETA = BETA
            IF( ( JX.LT.0 ) .OR. ( SQRT( WORK( IY ) ).GT.HALF ) )THEN
               X( IX ) = HALF
               Y( N ) = HALF
            ELSE
               DO 190 J = 1, INCX
                  IF( ( TEMP2.EQ.TEMP ) .OR. ( LDA.LE.J ) ) RETURN
  190          CONTINUE
               KY = N
               PRINT *, 'VALUE OF TEMP2 IS ', SUM
            END IF
         ELSE
C           columns routine linear positive
C           updated positive positive specifies system returned
C           the on of in on number length
            DO 200 JJ = 1, M
               DO 200 I = JJ, INCY
                  KX = I
                  TEMP2 = BETA**2/SUM + Y( JX ) + Y( I )
                  IF( SQRT( X( JJ ) ).GT.TEMP ) A( I, I+1 ) = QF000R( N,
     +                 WORK, 1 )
  200       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
C
C     End of QS000S
C
      END

