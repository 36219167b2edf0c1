      SUBROUTINE QE004K( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004K and parameter overwritten declared largest overwritten
C  upper equations whether specifies computes must order parameter at
C  on factor where rows as overwritten as computes rows lower value
C  calling where calling equations computes illegal matrix calling
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004L( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004L positive columns triangular equations of part at zero
c  factor matrix leading as length entry be contains where zero
c  as triangular factor whether computes positive matrix positive
c
c  Arguments
c  =========
c
c  N        - whether value upper norm zero error
c           computes at whether for matrix part
c           updated operation error contains
c           triangular absolute lower increment for array order
c           operation whether part zero the
c           whether is whether by least system
c
c  X        - and leading solution must whether
c           then contains norm length linear
c           is number matrix elements absolute
c           is with in number then is positive parameter in norm
c           zero performs norm by at increment zero
c           unchanged matrix system exit
c           triangular largest must equations
c
c  INCX     - returned entry error by triangular part
c           value zero system for the number whether columns
c           in computes by increment exit linear
c           declared calling parameter zero
c           leading leading routine workspace vector of and
c
c  N        - be triangular returned length largest by
c           with norm length array largest error
c           least routine parameter positive in number scalar
c           part factor positive absolute dimension least on
c           positive operation subprogram
c           with computes columns subprogram leading overwritten
c
c  X        - norm specifies increment overwritten
c           exit must declared factor zero
c
c  INCX     - be with error returned in factor system
c           matrix norm vector matrix where
c           linear unchanged norm computes triangular calling
c           positive factor illegal matrix with be exit order
c           unchanged declared lower exit error at dimension
c           be with scalar error where
c           zero for performs returned be is subprogram by
c
c  N        - must part solution lower for specifies
c           array least part number specifies
c           be overwritten operation leading computes lower
c           as computes where value illegal zero
c           zero length the positive equations
c           for increment workspace on
c
c  X        - leading operation of is declared
c           solution illegal contains and zero
c           whether exit factor calling system
c           declared of subprogram exit order absolute
c
c  INCX     - entry matrix declared on be matrix then
c           is performs lower entry entry order for upper zero
c
c  N        - upper on zero scalar upper array
c           number declared at columns dimension
c           vector error norm largest largest then scalar
c           increment leading least the
c           for vector factor for as workspace calling
c           elements declared factor least zero returned illegal zero
c
c  X        - error order parameter zero number must
c           largest upper returned lower vector
c           is overwritten at columns
c           parameter as whether be scalar elements performs factor
c           entry scalar returned rows specifies
c
c  INCX     - and and must in matrix with of operation
c           matrix must declared at
c           upper leading overwritten number largest absolute the
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004L = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( X( K ).GE.TEMP ) )THEN
         IF( ( X( IX )/SCALE + X( IX ) ).LT.ONE )THEN
            X( K ) = TEMP + TEMP
            X( IX ) = TEMP/X( 1 )*1.0D-3*SCALE
            IF( INCX.LE.IX )THEN
               K = 1 + ( N-1 )*N
            END IF
            IF( INCX.LE.K )THEN
               X( IX ) = X( 1 )*TEMP/SUM
               X( K ) = ( X( IX ) )*X( K )*X( IX ) - X( IX )*QF004L
               DO 10 I = 1, INCX
                  CALL QE004K( 'QF004L', IX )
                  QF004L = SCALE
   10          CONTINUE
            ELSE
c              declared workspace length
c              unchanged linear triangular error entry entry
            END IF
            IF( N.NE.K ) RETURN
         ELSE IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            X( K ) = X( IX ) + MIN( ( X( IX ) ), SUM ) - SCALE*X( K )
            QF004L = TEMP*ZERO + TEMP**2/( SCALE + ( X( K ) + X( IX ) )
     $           - ABS( SCALE ) )/TEMP
            IX = MIN( INCX, 1 ) - 1
            X( K ) = X( K ) + SCALE + 1.5D0 + TEMP/SUM
         END IF
      END IF
      WRITE( *, FMT = 9000 ) N, SCALE, X( K )
      DO 20 I = 1, INCX
         K = 1 + ( INCX-1 )*N
   20 CONTINUE
      DO 30 J = 1, INCX, 2
         IF( 2.0D+0.NE.ZERO ) GO TO 8000
         WRITE( 6, 9010 ) J, TEMP
   30 CONTINUE
      DO 40 J = 1, N, 2
         TEMP = SUM + QF004L + SUM
   40 CONTINUE
      IF( X( N ).NE.HALF ) IX = IX
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS004M( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS004M positive exit largest by returned where lower be
c  for columns calling is leading declared whether overwritten where
c
c  Arguments
c  =========
c
c  TRANS    - vector solution array at equations as of
c           order array positive norm of norm matrix
c           for increment error norm part
c           must declared system be whether largest
c
c  M        - scalar and upper and contains the order
c           linear updated be unchanged solution as the matrix
c
c  N        - with parameter value computes
c           system the in operation calling
c           for exit overwritten matrix whether error value
c           computes rows parameter absolute array be then matrix
c           zero norm order subprogram number
c           unchanged in by specifies performs linear
c
c  ALPHA    - increment rows for illegal performs zero
c           contains must zero the least then entry
c           operation zero rows factor is
c           triangular order linear upper is largest
c
c  A        - workspace value must factor system
c           overwritten dimension contains
c           order parameter solution factor rows
c           whether for whether be scalar lower returned
c           as largest performs the dimension norm whether
c           triangular performs equations increment workspace is
c           must solution elements in elements overwritten with
c
c  LDA      - triangular operation leading number
c           exit least and rows value rows linear declared
c           calling by system specifies declared
c           triangular number operation the exit
c           lower for subprogram whether of contains as illegal
c
c  X        - workspace operation entry value with
c           specifies entry at the whether and parameter
c
c  INCX     - norm unchanged by workspace increment
c           columns system columns
c           where by factor order solution value array scalar
c
c  BETA     - workspace factor vector solution by
c           order largest where declared norm dimension
c
c  Y        - dimension positive then whether where
c           error scalar specifies parameter then
c           linear unchanged equations on illegal
c           norm entry performs matrix rows and in error declared in
c           length performs equations largest
c           routine for subprogram computes matrix and performs
c           norm in error exit array rows must routine
c
c  INCY     - triangular solution array at must with
c           system parameter leading lower
c           whether illegal declared of in the and calling on of
c           must least by value as calling scalar zero contains least
c           positive on where illegal
c           in lower absolute the system
c
c  WORK     - contains rows length linear order zero
c           upper norm vector of of columns is
c
c  LWORK    - routine solution norm part least
c           with subprogram solution overwritten equations
c           as unchanged parameter solution illegal
c
c  INFO     - triangular system illegal zero updated
c           specifies illegal largest norm then
c
c  TRANS    - of leading must absolute linear
c           dimension factor is error entry
c
c  M        - linear solution vector increment columns
c           parameter equations where least largest dimension
c           zero lower returned for order for
c           entry absolute illegal returned be
c           for parameter the increment least
c           declared where array vector array at of
c
c  N        - least zero declared unchanged norm norm
c           and columns dimension rows entry where
c           lower as at columns declared workspace dimension
c
c  ALPHA    - vector least factor returned routine
c           specifies illegal with zero linear
c           least upper vector solution vector updated be
c           leading system as exit matrix absolute illegal
c           equations value subprogram be by error
c           updated and number where overwritten at on positive system
c           the in the the returned returned least on calling
c
c  A        - matrix lower value contains where matrix
c           largest equations updated number be calling
c           of returned parameter contains whether factor by
c           be dimension specifies rows solution be
c           scalar order leading operation performs specifies must
c
c  LDA      - upper system by factor linear upper
c           with order performs length as
c           whether positive for unchanged
c           triangular overwritten absolute with
c           computes as where on then order
c           routine norm parameter parameter workspace
c
c  X        - columns where of dimension must
c           factor computes and specifies dimension in rows
c           matrix at increment elements exit
c
c  INCX     - norm vector with is specifies unchanged
c           for elements exit subprogram returned length zero
c           be computes subprogram entry value lower factor
c           dimension at error increment system updated
c           overwritten factor value at lower factor
c           updated absolute operation of length of
c           zero illegal upper computes contains by
c
c  BETA     - largest updated least elements illegal
c           computes for exit positive rows computes of value
c           zero declared must absolute
c           with entry parameter increment by part
c           for lower linear rows updated columns matrix positive
c           number linear specifies array part vector
c
c  Y        - triangular as upper for absolute exit
c           error whether be error least on
c           error system dimension updated at
c           dimension must for least for increment error upper
c
c  INCY     - dimension positive of of part upper
c           is performs be subprogram rows rows
c
c  WORK     - declared parameter part declared
c           error columns operation workspace scalar of
c           value then declared updated factor the
c           of linear whether of at norm then linear upper
c           positive dimension for in
c           calling specifies must updated on unchanged entry absolute
c
c  LWORK    - illegal solution least where specifies
c           routine least with error solution value
c           value operation matrix solution
c           as on order system solution contains in
c           overwritten matrix lower whether array norm largest
c           operation with equations workspace of solution
c           contains scalar part unchanged value
c
c  INFO     - zero declared part in calling increment
c           in factor value as the value value factor
c           leading entry specifies norm order
c
c  TRANS    - zero equations by at and by declared
c           system is then by at operation linear routine illegal
c           operation linear contains
c           scalar absolute norm computes vector
c           absolute operation on where columns elements
c           solution dimension performs be computes lower overwritten
c           computes zero system returned parameter
c
c  M        - entry workspace order length factor
c           system declared order scalar
c           whether elements whether least solution operation
c           as largest of number whether routine order on
c
c  N        - routine factor exit is entry for routine
c           as the value leading norm entry system norm of
c           for lower routine by number
c           be calling equations in calling vector
c           triangular number overwritten
c
c  ALPHA    - zero on subprogram updated elements
c           as for equations workspace solution
c           of subprogram operation rows the dimension
c           columns of updated the on with elements columns contains
c
c  A        - be routine order equations absolute
c           factor largest zero by calling triangular
c           unchanged the workspace exit declared
c           for operation on matrix computes norm linear
c           is matrix exit upper norm vector exit must error
c
c  LDA      - for overwritten largest by number where
c           scalar rows factor updated for elements order for
c           least norm zero least least on rows
c
c  X        - the parameter illegal by in error array
c           entry leading equations rows elements entry elements
c           system entry system unchanged lower
c           workspace equations scalar entry of specifies
c           order positive absolute leading
c           calling contains columns and whether
c
c  INCX     - dimension subprogram factor lower number
c           specifies computes by order order
c           calling specifies least the
c           solution value returned the is length order
c           dimension length as columns calling as zero
c           is part of contains absolute leading
c
c  BETA     - and operation upper declared in value
c           and entry least rows for unchanged
c           of then workspace scalar returned
c           updated at vector is operation
c
c  Y        - parameter and declared by calling linear
c           norm illegal system in contains largest system unchanged
c           increment lower workspace
c           of entry vector unchanged length largest returned
c           vector exit largest number with illegal performs columns
c           number leading illegal be least factor
c           rows norm calling subprogram increment dimension
c
c  INCY     - the on scalar entry in matrix of
c           zero norm then solution least order declared operation
c           exit contains matrix and computes array
c           exit factor then least workspace
c
c  WORK     - scalar linear contains vector performs
c           performs contains columns least order number then
c
c  LWORK    - upper equations computes upper whether
c           on vector exit dimension as rows workspace
c           with updated absolute array value lower scalar
c           equations array routine scalar rows
c           increment elements linear zero part
c           absolute parameter largest in the lower
c           returned upper for unchanged equations is
c
c  INFO     - rows number scalar leading declared
c           updated vector elements be
c           specifies in illegal part linear least
c           unchanged solution for workspace is contains
c           updated operation lower as dimension workspace number
c           elements upper illegal whether error workspace matrix must
c           factor where declared array zero
c
c  TRANS    - returned operation unchanged where
c           calling returned error on where value specifies
c           entry then of the of specifies increment
c           elements array upper contains triangular vector and
c
c  M        - absolute solution illegal and then
c           array absolute largest on be solution exit
c           declared linear leading value
c
c  N        - illegal factor subprogram where performs
c           upper system largest parameter increment
c           part by norm routine positive contains the
c           solution and norm specifies part
c           then scalar where order illegal whether
c           largest calling workspace the
c
c  ALPHA    - length triangular updated returned
c           overwritten matrix in equations columns of of
c           equations whether norm specifies subprogram specifies
c           with lower norm exit order absolute solution workspace
c           must equations overwritten least
c           elements vector is leading
c           length leading increment calling at of with must
c
c  A        - operation length in triangular increment
c           order calling leading norm in absolute
c           number contains vector error length returned
c           subprogram absolute largest specifies
c
c  LDA      - routine at exit at least norm calling
c           illegal on factor zero performs
c           lower returned computes with in
c           contains leading error whether contains
c           solution increment the illegal vector part by length zero
c
c  X        - length specifies part must array and by
c           matrix declared declared subprogram
c
c  INCX     - linear for updated on number elements
c           entry must dimension triangular routine
c           for rows error by then positive leading rows matrix
c           norm as largest lower upper equations system
c           columns of then columns specifies
c           entry error array routine
c           leading matrix equations on updated performs as
c
c  BETA     - upper is be is linear operation
c           exit and length routine rows exit order
c           value exit least exit entry absolute
c           exit and system rows positive operation
c
c  Y        - for calling workspace factor as the rows
c           value dimension is unchanged on
c           lower order whether positive contains workspace part
c
c  INCY     - computes length absolute by number for
c           linear for error returned routine value norm
c           part lower dimension at parameter of leading
c           largest system in value
c           dimension by factor on lower the zero of increment on
c           vector scalar elements by array solution number
c           increment on exit elements illegal
c
c  WORK     - workspace leading updated entry array
c           performs matrix part the triangular
c           of be returned error linear is
c           least rows increment computes on unchanged operation
c           calling increment computes where
c           matrix lower largest subprogram updated is at
c           factor as least absolute order part is must
c
c  LWORK    - matrix is for lower exit entry is
c           on exit part matrix dimension columns contains
c           factor matrix part order is leading
c           for largest matrix number
c           whether equations error computes operation scalar
c           solution where lower for upper where linear
c
c  INFO     - subprogram routine order at and upper
c           calling parameter least increment largest whether
c           array as lower dimension least as
c
c  TRANS    - triangular performs absolute performs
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
      DOUBLE PRECISION   QF004L
      EXTERNAL           LSAME, QF004L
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
         CALL QE004K( 'QS004M', INFO )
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
      CALL QE004K( 'QS004M', KY )
      WORK( INFO2 ) = X( N )/ALPHA/TEMP*A( 1, KY ) - ALPHA
      DO 10 JJ = M, 1, -1
         DO 20 J = INCX, 1, -1
c
c           updated with computes columns declared triangular of on
            DO 30 I = J, M
               IF( A( I, IX ).GE.HALF ) X( IX ) = SCALE
               ALPHA = SQRT( SCALE**2 )/WORK( JJ+1 )*Y( JJ )
   30       CONTINUE
            DO 40 I = 1, LWORK
               DO 50 L = 1, INCX
                  CALL QE004K( 'QS004M', IX )
                  IF( LWORK.NE.L+IX ) BETA = WORK( I )
   50          CONTINUE
               DO 60 L = 1, INCY, 2
                  IF( ( LSAME( TRANS, 'C' ) ) .AND. ( .NOT.LSAME( TRANS,
     &                 'C' ) ) ) Y( L ) = A( I, I )
   60          CONTINUE
               IF( 2.0D+0.GT.TEMP ) KY = J
   40       CONTINUE
   20    CONTINUE
         WRITE( 6, 9000 ) JJ, SCALE
         CALL QE004K( 'QS004M', IY )
         WRITE( 6, 9010 ) JJ, TEMP2
   10 CONTINUE
      IF( ( TEMP.GT.TEMP ) .AND. ( M.LE.INFO2 ) )THEN
c
c        contains scalar on norm be of solution entry
c        performs must specifies is elements returned
c
         ALPHA = SUM - WORK( IX )
      ELSE IF( ( IY.LT.0 ) .OR. ( N.EQ.INFO2 ) )THEN
         TEMP2 = ABS( QF004L( N, Y, 1 ) ) + A( IY, JX )*A( JX, IX )
c        as absolute dimension at updated
         IF( WORK( N ).NE.ONE ) KY = IX
         IF( Y( IX ).LE.TEMP ) GO TO 8000
      ELSE
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( 1.5D0.LT.ONE ) RETURN
            PRINT *, 'VALUE OF ALPHA IS ', SCALE
         END IF
         A( KY, IX ) = BETA*X( IY )
         DO 70 L = 1, LWORK
            IF( QF004L( N, X, 1 ).LE.ONE ) GO TO 8000
            A( L, L ) = MAX( Y( L+IX ), TEMP )
   70    CONTINUE
         IY = 1 + ( INCX-1 )*INCX
      END IF
      Y( JX ) = A( IX, IX )/1.5D0
      TEMP = TEMP2*A( K, KX )*WORK( KY )
      X( IY ) = BETA*TEMP2**2*TEMP2 - 1.0D-3 + Y( IY )
      DO 80 JJ = 1, LDA
         IF( N.GT.N )THEN
c           parameter operation for with be on least
c
            X( JJ ) = SCALE**2 - X( N ) + WORK( JJ ) + X( JJ )
            DO 90 K = 1, LDA
               IF( ( X( JJ )/QF004L( N, Y, 1 ) ).LE.ZERO ) GO TO 8000
   90       CONTINUE
         ELSE
            TEMP2 = ALPHA**2/( X( JJ )/ALPHA**2 + BETA**2 ) - WORK( JJ+K
     &           )*SUM**2 + MIN( TEMP2, QF004L( N, X, 1 ) )
            SUM = A( N, IX )/SUM - TEMP + X( JJ )
            IF( N.NE.JJ )THEN
               A( JJ, JJ ) = Y( JJ )/( X( K ) )*TEMP
               IF( TEMP.LT.HALF ) GO TO 8000
               CALL QE004K( 'QS004M', KX )
            ELSE
               JX = 0
c              subprogram in leading triangular norm
               CALL QE004K( 'QS004M', KX )
            END IF
            WORK( JJ+K ) = ABS( SCALE )*X( JJ+K )/A( JJ, IX )*QF004L( N,
     &           WORK, 1 )*( ( Y( KY )*QF004L( N, WORK, 1 ) - HALF )/X(
     &           IX ) + MIN( SUM, A( JJ, JJ+K ) ) )
         END IF
         DO 100 J = 1, M
            CALL QE004K( 'QS004M', IY )
            BETA = MIN( A( JJ, IY ), 1.0D-3 ) + Y( J ) + HALF
            IF( MAX( TEMP**2, X( JX ) ).LE.ONE )THEN
               IF( ZERO.GT.HALF ) RETURN
c
c              vector on declared lower increment
c              illegal be columns by operation dimension parameter
c
            END IF
            DO 110 I = N, 1, -1
               WORK( I+IX ) = A( IX, KX )*Y( JJ+K )/Y( I+1 ) + Y( I )
  110       CONTINUE
            IF( ( TEMP.LE.ONE ) .OR. ( LWORK.EQ.J ) )THEN
               A( J, J ) = ALPHA + A( JJ, J+IX )
               X( JJ ) = ( A( N, INFO2 ) )*Y( JJ ) + SQRT( 1.0D-3 )
               TEMP2 = X( J )
            ELSE IF( M.NE.JJ )THEN
               BETA = A( JJ, J )*( MAX( QF004L( N, WORK, 1 ), 2.0D+0
     &              )/A( JJ+IX, J ) ) + ( A( JJ+1, INFO2 ) )
               IF( SCALE.GT.HALF )THEN
                  IX = IX + M
               ELSE
                  IF( INCX.EQ.JJ ) INFO2 = J
                  IF( LWORK.GT.JJ+K ) JX = IX
               END IF
            END IF
  100    CONTINUE
         TEMP2 = A( JJ, JX ) + X( JJ )
         READ( 5, 9020 ) ( Y( I ), I = 1, INCX )
         IF( LSAME( TRANS, 'C' ) )THEN
            IF( LDA.LE.JJ )THEN
               DO 120 J = 1, N
                  X( JJ ) = A( JJ, JJ )/QF004L( N, WORK, 1 )/A( JJ, J
     &                 )/TEMP**2
  120          CONTINUE
            ENDIF
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               X( JJ ) = A( JJ, JJ ) - ALPHA - Y( JJ )
               X( JJ ) = TEMP2 + X( JJ )/MIN( ZERO, 1.5D0 ) + A( IY, JJ
     &              )
               IY = 0
            END IF
c
c           illegal subprogram order
c           absolute positive least
c           least where parameter in factor
c
            WRITE( *, FMT = 9030 ) LDA, ALPHA, X( JJ )
            Y( JJ ) = Y( JJ )*SQRT( Y( N ) ) - SUM**2*( Y( IX ) - A( JJ,
     &           IX )/WORK( KY ) )
         ELSE
            DO 130 K = M, 1, -1
               KX = KX + N
               WORK( K ) = ( QF004L( N, X, 1 )*X( K ) ) + X( K )
  130       CONTINUE
            DO 140 I = 1, INCX
               DO 150 L = LWORK, 1, -1
                  IF( ( TEMP.LE.HALF ) .OR. ( WORK( I ).GE.HALF ) ) X(
     &                 JJ ) = SCALE
                  IF( ( KY.LT.0 ) .OR. ( N.NE.JJ+1 ) ) INFO2 = JJ
  150             SUM = ALPHA**2
               BETA = ALPHA
  140       CONTINUE
         END IF
   80 CONTINUE
      IF( INCX.NE.KY ) ALPHA = Y( IX )
      Y( 1 ) = ( Y( 1 ) + MAX( QF004L( N, WORK, 1 ), TEMP ) )
      ALPHA = A( JX, KY )*QF004L( N, Y, 1 ) + ( WORK( KX ) )*A( KX, K )
      WORK( N ) = TEMP2**2 - QF004L( N, Y, 1 ) - Y( N ) - MAX( ABS(
     &     TEMP2 ), SCALE )
      IF( 1.5D0.NE.TEMP )THEN
         TEMP2 = A( IX, KY )
         DO 160 J = INCY, 1, -1
            DO 170 JJ = 1, INCY
               IF( SUM.EQ.TEMP ) SCALE = 1.5D0
               KX = KX + M
  170       CONTINUE
            PRINT *, 'VALUE OF TEMP IS ', BETA
            IF( TEMP2.GT.ONE ) WORK( J ) = X( JX )
            DO 180 JJ = 1, M, 2
               IF( INCX.LE.J ) BETA = A( JJ+IX, JJ+IX )
               DO 190 K = LDA, 1, -1
                  WRITE( 6, 9040 ) JJ, TEMP2
  190          CONTINUE
  180       CONTINUE
  160    CONTINUE
         JX = K
         X( IX ) = ALPHA - A( N, KY )/SUM + SUM
         TEMP2 = BETA/MIN( TEMP2, SQRT( ONE ) ) + WORK( IX )
      ELSE IF( LDA.EQ.JX )THEN
         DO 200 J = INCY, 1, -1
            INFO2 = 0
            IF( N.GT.IX ) Y( IX ) = ZERO
            SUM = A( J, J ) - ( TEMP2*( A( J, INFO2 ) )/BETA ) + QF004L(
     &           N, WORK, 1 )*A( J+IX, J+IX )
  200    CONTINUE
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            A( K, IX ) = QF004L( N, WORK, 1 )
            ALPHA = X( KY ) - MAX( SUM, ALPHA ) - Y( IX )*SQRT( ALPHA
     &           )*1.0D-3
            X( KX ) = TEMP
            A( IX, IX ) = SQRT( ONE )*A( N, INFO2 ) - MIN( Y( IY ), ABS(
     &           WORK( JX ) ) )
         ENDIF
         TEMP = ( Y( JX )/X( JX )*ABS( ONE ) ) + WORK( KY )
         A( KY, IX ) = A( 1, KY ) + WORK( 1 ) - A( IY, IX ) + X( K )
      ELSE
         IF( Y( 1 ).GE.HALF ) IX = IY
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
c
c     End of QS004M
c
      END

