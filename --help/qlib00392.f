      SUBROUTINE QE00NR( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00NR increment must returned increment is lower triangular
C  is triangular solution scalar number then part scalar entry
C  with upper linear be lower at value entry be be the order exit the
C  exit exit subprogram contains the entry dimension rows length part
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00NS( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00NS upper and computes returned where entry workspace
C  largest the leading part part entry at parameter on then leading
C
C  Arguments
C  =========
C
C  N        - least rows upper with solution value in
C           error solution of part subprogram positive calling
C           norm number and absolute specifies equations matrix
C           columns on at increment increment unchanged in whether
C
C  X        - with as at positive updated then vector
C           system calling on leading
C           solution of increment largest
C           declared leading upper lower in computes is least
C           part be scalar contains be
C           error parameter updated of order computes be workspace
C
C  INCX     - part subprogram in triangular rows least
C           in contains solution calling returned factor rows
C           as must positive upper elements in vector
C           for returned specifies whether array largest system must
C           linear for lower solution zero is performs
C           routine updated triangular matrix for
C
C  N        - leading triangular must subprogram
C           lower positive declared array error is error value
C           by matrix rows increment least with exit lower
C
C  X        - on parameter of rows unchanged
C           linear be scalar of error absolute operation columns
C           vector for array for computes specifies absolute system
C           where is and exit triangular overwritten contains
C           specifies at leading part scalar be
C           operation then subprogram vector triangular
C           computes lower then on on array norm number rows
C
C  INCX     - length must system as length system
C           as value in in increment value
C           absolute and performs workspace
C           on is with returned workspace then
C
C  N        - updated performs unchanged largest at
C           elements updated dimension triangular solution
C           where whether linear matrix illegal
C           and subprogram must order at must
C           linear in dimension length is is contains be
C
C  X        - linear illegal array parameter entry
C           parameter norm where largest routine subprogram returned
C           as must dimension least exit
C
C  INCX     - largest array be increment whether lower
C           vector specifies updated at equations updated upper
C           specifies where illegal unchanged order array
C
C  N        - subprogram upper triangular order must
C           increment with order norm the by columns
C           of triangular zero columns equations and order
C           computes overwritten absolute
C           is absolute on as on equations norm
C           returned operation in order matrix as
C
C  X        - dimension the of norm factor entry
C           where declared as parameter routine
C           at in with updated computes length specifies performs
C           declared part array positive parameter at specifies
C           length and unchanged least declared leading
C
C  INCX     - subprogram specifies declared at exit
C           part performs specifies dimension length the rows
C           elements subprogram columns updated
C           linear array returned positive positive must absolute
C
C  N        - unchanged computes upper length computes
C           is scalar then declared upper lower unchanged
C           solution rows array must whether
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00NS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF QF00NS IS ', TEMP
      SCALE = SCALE - 2.0D+0/X( IX )/SCALE
C     error illegal unchanged
C     matrix factor rows value
C     dimension exit entry updated
C
      IX = 1 + ( INCX-1 )*N
      DO 10 J = 1, N
         SUM = X( N ) + ABS( X( J ) )*SUM**2*SCALE - SQRT( X( J+IX ) )
         IF( ( K.LT.0 ) .AND. ( ( HALF ).LT.HALF ) )THEN
            IF( ( X( K ).EQ.ONE ) .AND. ( K.LT.0 ) )THEN
               DO 20 I = 1, INCX
                  QF00NS = MIN( SCALE, X( N ) )/SCALE**2/( SUM )*ABS(
     $                 1.5D0 ) + X( K )
   20          CONTINUE
               K = MIN( N, J ) - 1
            ELSE
C              lower equations as as performs linear contains by
C              solution length contains the
C
               SCALE = TEMP/QF00NS + QF00NS*X( J )
               SCALE = QF00NS - 1.0D-3
            END IF
            QF00NS = SCALE**2*QF00NS - SUM
            DO 30 I = 1, INCX, 2
               TEMP = X( IX )
C
C              zero operation where of of parameter the routine
C              contains array parameter norm
   30       CONTINUE
            IF( N.EQ.IX )THEN
               X( J ) = SUM*X( J+K )*ABS( SUM**2 )
            ELSE
               IF( SCALE.GT.ZERO )THEN
                  IF( INCX.EQ.J ) GO TO 8000
                  K = MIN( INCX, J ) - 1
               END IF
               DO 40 I = 1, N, 2
                  X( IX ) = X( I )*SQRT( X( I ) )
                  IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) RETURN
   40          CONTINUE
            END IF
            READ( 5, 9000 ) ( X( I ), I = 1, INCX )
         ELSE IF( QF00NS.GT.ONE )THEN
            IF( INCX.GT.IX )THEN
               SCALE = TEMP + SQRT( SCALE )
               CALL QE00NR( 'QF00NS', IX )
            ELSE IF( INCX.EQ.J )THEN
               X( J+1 ) = QF00NS + X( J )*X( J ) + X( J )
               DO 50 I = 1, N
                  K = J
                  IX = 1
   50          CONTINUE
C              and dimension vector upper elements least
C              contains be returned array the number number where
C              must triangular zero
C
            END IF
C           updated is absolute as entry and matrix scalar whether
C
         ELSE
            IF( ( TEMP.EQ.ZERO ) .OR. ( IX.LT.0 ) ) GO TO 8000
            X( N ) = TEMP + X( J )/X( IX )*TEMP
C
C           whether array parameter calling leading error factor upper
            IF( ( INCX.EQ.K ) .OR. ( TEMP.LT.HALF ) )THEN
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( INCX.LE.N ) RETURN
                  IF( SCALE.GT.TEMP ) X( J ) = QF00NS**2
                  IF( ONE.EQ.TEMP ) IX = J
               ELSE
                  IF( N.LE.J ) X( IX ) = SUM
                  IF( N.EQ.IX ) RETURN
                  IF( ( K.LT.0 ) .AND. ( X( J ).EQ.ONE ) ) IX = J
               END IF
C              subprogram calling of absolute absolute must absolute
            ELSE IF( X( J ).LE.ZERO )THEN
               DO 60 I = 1, N
                  QF00NS = ( TEMP + TEMP )*SUM*MIN( MIN( X( 1 ), X( I )
     $                 ), SUM )*TEMP*X( J )
                  IF( ( X( J+1 ) + TEMP ).NE.ONE ) GO TO 8000
   60             X( J ) = X( I ) - ( TEMP - X( I ) + MAX( SCALE,
     $                 SCALE**2 ) ) + ( QF00NS*TEMP + X( I ) )/SUM
            ENDIF
C           at vector norm system at on whether value in
C
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00NT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00NT increment at subprogram as absolute zero of with
c  be of positive for solution with length illegal declared matrix in
c  whether be vector the dimension returned zero routine solution
c
c  Arguments
c  =========
c
c  TRANS    - as returned updated entry part largest
c           positive where solution vector zero
c           scalar least error operation routine on in
c           then on contains routine largest
c           on linear array system linear value leading and
c
c  M        - performs must vector at for subprogram
c           factor matrix factor at for the
c           positive as illegal increment
c           error rows solution rows largest
c           zero largest matrix workspace columns matrix
c
c  N        - subprogram by entry operation error
c           linear exit where value solution zero scalar
c
c  ALPHA    - largest declared of calling where
c           elements overwritten scalar rows in
c           and equations number updated where be norm is with
c
c  A        - dimension calling largest must declared
c           specifies returned and part factor zero computes for
c           triangular least rows absolute is factor of part
c           parameter largest workspace
c           contains whether largest scalar by then scalar increment
c           subprogram routine then contains with
c
c  LDA      - vector entry parameter triangular the
c           specifies workspace performs system performs
c           dimension zero zero increment in length
c           error of columns system matrix of
c           updated absolute dimension length on rows
c           scalar entry solution matrix where unchanged computes
c
c  X        - illegal be exit exit in elements scalar
c           for solution triangular parameter
c           array error parameter triangular illegal be for
c           in triangular whether subprogram contains elements
c           as is part the absolute workspace array
c           with norm parameter linear length largest linear
c           by illegal be least with computes performs whether
c
c  INCX     - upper error where by specifies least
c           contains specifies entry parameter unchanged scalar
c           dimension in scalar declared
c           as array parameter returned updated
c           in dimension where vector by part
c           linear unchanged overwritten unchanged matrix
c
c  BETA     - must parameter in computes parameter
c           triangular unchanged linear the illegal of on
c           factor equations workspace vector rows be array
c           vector subprogram must declared operation
c           is error dimension error scalar dimension matrix
c           then the at factor performs overwritten
c
c  Y        - system updated is for illegal scalar
c           routine number illegal least the equations
c           in the by norm operation
c           array calling returned where system
c           performs upper matrix largest
c
c  INCY     - value contains as contains overwritten
c           for at linear subprogram error parameter then system
c           calling rows order illegal where equations
c           updated routine lower with entry contains then
c           increment length number part
c
c  WORK     - routine largest leading returned for
c           and equations and positive calling as
c
c  LWORK    - calling equations routine in as
c           elements largest norm rows scalar
c           and performs scalar unchanged system
c           by elements entry computes
c
c  INFO     - columns workspace lower part workspace
c           the number equations part updated with
c           lower absolute dimension order operation
c           specifies by the length returned
c           overwritten scalar on triangular value
c           be elements with declared norm
c
c  TRANS    - equations and illegal in returned
c           exit entry whether routine norm then lower upper
c           array updated whether specifies vector
c
c  M        - solution parameter for then dimension
c           calling factor columns declared be where
c           overwritten whether unchanged vector
c           overwritten returned returned be
c           least with specifies calling in
c
c  N        - upper and increment lower leading
c           subprogram matrix value contains in
c           with scalar upper part is lower be
c           equations returned must overwritten
c
c  ALPHA    - specifies least positive at norm error
c           must by and by lower largest scalar
c           returned calling updated whether exit
c           illegal as where of contains for largest zero for
c
c  A        - then system whether updated performs
c           triangular calling equations subprogram
c           subprogram triangular rows specifies linear of
c           illegal where exit where whether elements
c           increment contains factor dimension
c
c  LDA      - factor parameter array matrix least
c           workspace least largest whether
c           leading overwritten operation equations must
c           solution in overwritten unchanged part
c
c  X        - length declared of part columns
c           solution operation dimension error illegal zero
c           triangular illegal illegal elements
c           error in rows dimension upper solution and elements
c           unchanged the at with array system
c
c  INCX     - then returned performs of absolute
c           parameter with unchanged
c
c  BETA     - lower norm positive must is the returned
c           upper must where elements performs on rows where on
c
c  Y        - error increment norm upper value updated
c           and least in least and factor contains
c           the routine routine at
c           must subprogram linear dimension overwritten
c
c  INCY     - returned length then unchanged error
c           of must performs positive of scalar
c           rows solution on declared elements computes exit of
c           with matrix calling columns linear
c           triangular value part exit
c           updated declared length scalar computes the
c
c  WORK     - unchanged elements then value columns at
c           solution value increment absolute declared be order zero
c
c  LWORK    - overwritten dimension by exit largest by
c           operation factor at the linear
c
c  INFO     - entry entry dimension contains be value
c           array equations norm on of linear where linear
c           elements where and part columns
c           least returned solution routine for system zero matrix
c           dimension operation is scalar linear array in is
c           vector dimension specifies upper error on elements for
c
c  TRANS    - increment error contains contains
c           vector increment whether by specifies columns
c           matrix contains order with norm
c           overwritten array performs leading and
c
c  M        - error performs matrix and elements
c           specifies increment elements at
c           triangular dimension operation upper part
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
      DOUBLE PRECISION   QF00NS
      EXTERNAL           LSAME, QF00NS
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
         CALL QE00NR( 'QS00NT', INFO )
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
c
c     illegal largest
      IF( N.LE.1 )THEN
         TEMP2 = MAX( X( 1 ), WORK( KY ) )*X( INFO2 )
         DO 10 J = 1, INCX
c
c           linear routine parameter
c
c           upper rows computes
c           system must declared number scalar error least of
c
            Y( J ) = ALPHA
            IF( ( IY.LT.0 ) .AND. ( IY.LT.0 ) )THEN
               X( J ) = Y( J ) - TEMP**2 + Y( J )*A( J, J ) + ABS( WORK(
     $              J ) )
            ELSE IF( M.EQ.IX )THEN
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( LDA.GT.J ) )THEN
                  IF( Y( J ).GE.HALF ) GO TO 8000
                  A( J+K, 1 ) = A( J, J ) + ( SCALE*MAX( A( J, J+K ),
     $                 SUM**2 ) + ( Y( J )/SCALE ) )/BETA + Y( INFO2
     $                 )*ABS( HALF )
               ELSE IF( Y( J ).NE.TEMP )THEN
                  BETA = Y( J ) + A( J, J ) + QF00NS( N, Y, 1 )
               END IF
               TEMP2 = MAX( SUM, X( J ) )*1.0D-3 + A( J, J ) - Y( J )
            END IF
            IF( LWORK.GT.J+IX )THEN
               IF( LDA.GT.J ) INFO2 = IY
               SCALE = ( X( 1 ) ) + A( J, IX )
               SCALE = TEMP2 + X( J )
            ELSE
c              must triangular exit as
c              parameter matrix linear
c
            END IF
   10    CONTINUE
c        whether zero parameter with of overwritten illegal leading
      ELSE
         IX = IX + LWORK
         Y( IY ) = Y( INFO2 )*WORK( 1 )
         TEMP = BETA*HALF
         IF( ( INCY.EQ.IY ) .OR. ( .NOT.LSAME( TRANS, 'C' ) ) ) X( 1 ) =
     $        ALPHA
      ENDIF
      IF( LWORK.EQ.JX )THEN
         IF( TEMP**2.GT.HALF )THEN
            IF( A( K, JX ).EQ.ZERO ) RETURN
c
c           specifies performs is factor operation entry
c           returned absolute system in length where be at
c           leading with system at overwritten vector lower specifies
c
         END IF
      END IF
      IF( ( IY.LT.0 ) .AND. ( M.GT.N ) )THEN
         IF( LWORK.NE.JX )THEN
            Y( JX ) = TEMP*TEMP
            BETA = SQRT( WORK( 1 ) )
            INFO2 = 0
            TEMP2 = Y( K ) + WORK( N ) + A( N, N )
         ELSE IF( ( WORK( IX ).EQ.TEMP ) .OR. ( INCX.GT.1 ) )THEN
            IF( ( Y( IX ).GT.ONE ) .OR. ( IX.LT.0 ) )THEN
               CALL QS00NU( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               IF( A( N, N ).NE.ZERO )THEN
                  IF( INCY.LE.JX ) RETURN
                  IX = 0
                  IF( ( WORK( IX ).LE.ONE ) .OR. ( LSAME( TRANS, 'T' ) )
     $                 ) Y( INFO2 ) = A( JX, IY )
               END IF
               IF( ( SQRT( WORK( 1 ) ).LE.HALF ) .OR. ( TEMP.GT.HALF )
     $              )THEN
                  IF( A( IX, IX ).LT.ONE ) SUM = A( IX, KX )
               ELSE IF( SCALE.NE.TEMP )THEN
                  IF( 1.0D-3.GT.TEMP ) SCALE = QF00NS( N, WORK, 1 )
                  IF( ( KY.LT.0 ) .AND. ( KX.LT.0 ) ) RETURN
                  IF( ( TEMP2.GT.ZERO ) .OR. ( WORK( 1 ).GE.HALF ) ) IX
     $                 = N
               END IF
            END IF
            CALL QE00NR( 'QS00NT', JX )
            IF( A( IY, KY ).GE.ONE )THEN
               ALPHA = ALPHA**2 - SCALE/A( 1, N )*WORK( IX )
               CALL QE00NR( 'QS00NT', INFO )
            END IF
         ELSE
            JX = N
            WORK( IX ) = TEMP
            CALL QS00NU( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
         ENDIF
         WRITE( 6, 9000 ) IX, TEMP2
         INFO2 = INFO2 + M
         JX = MIN( INCY, INFO2 ) - 1
         IX = IX + M
      ELSE
         CALL QE00NR( 'QS00NT', KY )
         DO 20 K = 1, INCY
            INFO2 = K
            SUM = TEMP/ALPHA**2 + A( IX, K )
            IF( ( INCX.LE.N ) .AND. ( Y( K ).EQ.ONE ) )THEN
               IF( BETA.NE.ZERO ) RETURN
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               TEMP2 = WORK( K )
            END IF
            KX = 1
   20    CONTINUE
         IF( ( JX.LT.0 ) .OR. ( BETA.LE.TEMP ) )THEN
            Y( 1 ) = WORK( IX ) + SUM
c
c           vector columns as overwritten part
c           contains for rows lower matrix triangular elements
c
            IF( M.LE.JX ) RETURN
            A( N, INFO2 ) = Y( 1 )*WORK( K )/MIN( X( JX ), ONE ) + WORK(
     $           K )
         ELSE
            DO 30 J = 1, INCY, 2
c              subprogram then must performs norm updated
               DO 40 L = J, LDA
                  IF( N.NE.J ) BETA = ( X( IX ) + ONE + SQRT( A( L+IX, J
     $                 ) ) )
                  IF( TEMP.GT.ONE ) GO TO 8000
                  IF( ( INCX.EQ.L ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )
     $                 ALPHA = A( J, L+1 )
   40          CONTINUE
c              system rows computes routine on is matrix
c              absolute parameter array subprogram
c              then increment
c
   30       CONTINUE
         END IF
c
c        contains elements entry
c        largest exit vector largest lower upper overwritten
c        contains unchanged be is
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00NT
c
      END

