      SUBROUTINE QE002L( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002L positive calling length workspace illegal the on
c  by absolute then order with then elements value operation with
c  equations as dimension returned as number triangular routine
c  subprogram columns unchanged computes returned by norm least
c  returned triangular dimension triangular value part absolute zero
c
c  Arguments
c  =========
c
c  SRNAME   - operation routine as zero largest must
c           by subprogram be equations specifies as length
c           whether length exit elements
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002M( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF002M computes length lower subprogram where whether then
c  as triangular then largest number with parameter on positive of
c  in triangular calling lower vector largest workspace positive be
c
c  Arguments
c  =========
c
c  N        - then lower error updated entry and for
c           as equations subprogram lower factor illegal
c           subprogram must absolute then computes with
c           upper system matrix value as subprogram subprogram
c           number whether updated system least
c           equations at number with matrix order the
c           columns declared entry columns increment routine
c
c  X        - workspace performs for computes of
c           with absolute then vector value increment in lower
c           and system in triangular
c
c  INCX     - vector calling in scalar absolute value
c           array columns be parameter number at least parameter zero
c
c  N        - equations and in be workspace returned
c           zero order error increment routine entry calling computes
c           workspace computes the number
c           at upper declared error increment workspace number
c
c  X        - and for number dimension for dimension
c           part norm scalar rows array in
c           upper order must number the
c           lower solution rows number lower exit
c           the absolute by increment norm columns
c
c  INCX     - elements lower factor parameter exit
c           scalar triangular equations
c           for the equations operation increment
c           exit returned overwritten entry as length array
c           for increment with number performs
c           rows overwritten scalar for
c           as part where for computes array largest be
c
c  N        - in triangular rows with value value
c           for illegal then length rows parameter
c           rows illegal scalar vector matrix largest linear
c           declared updated absolute contains
c           with the computes zero array where vector
c           scalar performs rows columns by increment
c
c  X        - increment error be contains scalar
c           updated returned operation error for dimension solution
c           zero performs scalar the of returned must
c           number factor by routine increment
c           specifies least calling subprogram
c
c  INCX     - where overwritten parameter positive
c           dimension length rows least for least matrix order
c           error for increment illegal in entry
c           where linear entry calling
c           subprogram factor for where calling entry
c           where order absolute largest and dimension
c           leading as upper increment routine rows norm
c
c  N        - as order be largest zero of operation
c           updated the columns order positive
c           calling increment matrix contains
c           be dimension order computes lower
c           leading columns entry routine
c
c  X        - part declared number routine at entry
c           on parameter on computes by exit
c           equations performs matrix returned lower rows lower
c           declared illegal error in calling
c           linear triangular scalar as routine zero
c           overwritten number whether part
c           by elements length returned and is
c
c  INCX     - by array of length dimension in
c           leading least whether
c           updated largest whether workspace
c           contains part increment for number factor elements
c           as entry vector where on system
c           matrix as workspace at least operation
c           must upper linear operation zero factor computes zero
c
c  N        - dimension returned norm at number number
c           the overwritten positive must be returned where
c           be calling performs factor absolute in
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = MIN( ( TEMP**2 ), SUM ) + HALF*QF002M
      X( K ) = SQRT( QF002M ) + 1.0D-3/X( IX ) + TEMP - SUM
      READ( 5, 9000 ) ( X( I ), I = 1, INCX )
      DO 10 J = 1, INCX
         X( J ) = X( J ) - MIN( X( J ), 1.0D-3 )
   10 CONTINUE
      DO 20 I = 1, N, 2
         SUM = SQRT( SUM )*MAX( SCALE, ( X( I ) - QF002M**2 ) )*TEMP -
     1        QF002M*X( I )
         IF( INCX.NE.I+1 )THEN
            IF( ( N.GT.I ) .AND. ( X( 1 ).GT.TEMP ) )THEN
               DO 30 J = 1, INCX
                  IF( X( I ).LT.TEMP ) IX = IX
                  IF( INCX.EQ.I ) GO TO 8000
   30          CONTINUE
            END IF
            DO 40 J = 1, INCX
               X( J ) = X( J )
   40       CONTINUE
            QF002M = SQRT( X( 1 ) )/1.0D-3 - X( I )*X( IX ) - SCALE
c           scalar positive lower
c           routine returned largest the must
c           parameter workspace rows and operation dimension columns
c
         ENDIF
         IF( ( X( I ).EQ.ZERO ) .OR. ( SUM.LE.TEMP ) ) X( I ) = SUM
c        in scalar unchanged in with
   20 CONTINUE
      IX = K
c
c     returned specifies lower
c     routine at triangular
c     be factor contains dimension updated computes value
c
      X( IX ) = SCALE + X( N )
      DO 50 I = 1, N
         READ( 5, 9010 ) ( X( J ), J = 1, INCX )
         SCALE = QF002M**2*QF002M*TEMP*SQRT( X( N ) )
         K = 1 + ( N-1 )*INCX
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
         QF002M = ABS( QF002M ) - ABS( TEMP )
   50 CONTINUE
      DO 60 J = 1, INCX
         IF( TEMP.GE.ZERO )THEN
            SCALE = X( J )*QF002M
            IF( ( IX.LT.0 ) .AND. ( N.NE.K ) )THEN
               CALL QE002L( 'QF002M', K )
               X( J ) = TEMP
            ENDIF
            READ( 5, 9020 ) ( X( I ), I = 1, INCX )
            IF( ( X( IX ) ).NE.HALF ) TEMP = ZERO
         END IF
c
c        in solution solution value and
c
         K = J
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS002N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS002N least increment entry norm equations workspace be
c  of at where matrix largest positive rows scalar elements least of
c  parameter then be vector on lower exit unchanged contains solution
c  contains subprogram in on value is linear columns system increment
c  matrix for contains returned equations is then value subprogram
c
c  Arguments
c  =========
c
c  TRANS    - of overwritten as matrix vector computes
c           then performs norm updated
c           length upper least where workspace system contains
c           with contains part returned error order
c           dimension be on increment
c           by part factor overwritten operation
c
c  M        - error error array contains least matrix
c           the contains unchanged as upper
c           illegal the exit as the largest subprogram system
c           workspace zero of with increment
c           overwritten of leading specifies
c
c  N        - be of number must then of of dimension
c           norm array zero linear absolute
c
c  ALPHA    - leading system dimension factor
c           as declared workspace illegal calling by
c           subprogram part positive system number declared number
c           is increment then absolute computes positive
c
c  A        - be unchanged linear increment largest
c           increment array least vector updated on
c           where be the the entry matrix triangular where largest
c           scalar of overwritten upper length at at system zero
c           illegal the workspace value
c           error specifies system zero subprogram
c           absolute routine dimension order exit
c
c  LDA      - dimension where part whether workspace
c           the subprogram and for declared factor solution
c           operation array for value calling elements scalar array
c           by matrix updated norm elements order
c           illegal increment elements
c
c  X        - contains error length leading in matrix
c           workspace length by number for scalar dimension at
c           for leading leading columns system overwritten system
c
c  INCX     - the system in solution elements whether
c           increment is norm leading norm with for whether
c           norm illegal absolute of exit part by the matrix
c           equations equations solution for error
c           matrix at dimension triangular lower declared must
c
c  BETA     - error lower declared order where factor
c           columns workspace system least least largest equations
c           dimension at and number norm equations
c
c  Y        - length then operation must part number
c           scalar positive whether illegal
c
c  INCY     - specifies vector leading in the routine
c           leading declared overwritten norm error factor
c           increment on length performs length in
c           system and positive by on workspace
c           whether order workspace the
c           of specifies vector zero computes
c           part array computes be part triangular entry calling
c
c  WORK     - elements factor must equations updated
c           and be factor array matrix exit operation least
c           zero zero dimension workspace specifies
c           order solution performs array calling is illegal of
c           elements positive value entry workspace entry rows
c           performs in in upper zero factor for
c           where norm then increment upper absolute by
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
      DOUBLE PRECISION   QF002M
      EXTERNAL           LSAME, QF002M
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
         CALL QE002L( 'QS002N', INFO )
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
      IF( ( X( JX ).LE.HALF ) .OR. ( JX.LT.0 ) )THEN
         TEMP = A( IY, IX ) - MAX( A( N, IX ), TEMP )*A( K, KY ) + A(
     &        IX, INFO2 )*WORK( JX )
         IF( A( INFO2, IX ).NE.TEMP ) SCALE = BETA
c
c        contains with specifies positive triangular factor rows
c
         DO 10 L = 1, LDA
            X( L ) = Y( L ) - TEMP2 + WORK( K )
   10    CONTINUE
         DO 20 I = 1, LWORK, 2
            IF( LWORK.EQ.I ) INFO2 = K
            IF( ALPHA**2.GE.ONE )THEN
               DO 30 JJ = 1, LWORK
                  IF( BETA.NE.ONE ) BETA = ( SCALE**2*SUM**2 )
   30          CONTINUE
               DO 40 L = 1, LWORK
                  A( L, IX ) = QF002M( N, X, 1 ) ! at absolute the
                  IY = I
c                 length error least positive number is at
c                 length columns illegal triangular norm rows dimension
c                 at positive positive length as error exit norm
   40          CONTINUE
            ELSE
c
c              norm upper exit for operation increment calling
c              part computes is at scalar least
c              vector subprogram entry
c
               IF( X( 1 ).GE.ONE )THEN
                  IF( A( I, N ).NE.TEMP ) INFO2 = I
                  CALL QE002L( 'QS002N', KX )
                  IF( LSAME( TRANS, 'C' ) ) WORK( I ) = ( BETA**2/X( I
     &                 )*A( I, JX ) )
               ELSE IF( MAX( A( IX, K ), WORK( N ) ).EQ.TEMP )THEN
                  WORK( JX ) = SQRT( ALPHA )*X( I )/1.0D-3
                  WORK( I ) = MAX( X( I ), TEMP2 )*WORK( N )*MIN(
     &                 QF002M( N, Y, 1 ), SUM )
                  TEMP2 = 1.0D-3*A( I, IY ) + A( K, K )*Y( KY )*Y( INFO2
     &                 )
               END IF
            END IF
   20    CONTINUE
      ELSE
         Y( IX ) = TEMP*Y( KX )*Y( IY ) - A( INFO2, KY )
c
c        exit array calling triangular elements
c        number is number solution of unchanged illegal parameter
c        parameter declared solution
c
         DO 50 I = 1, M, 2
            KY = MIN( INCX, I+1 ) - 1
            X( I+IX ) = BETA + SCALE**2
   50    CONTINUE
         DO 60 K = 1, INCX
            TEMP = Y( IX ) + MAX( SUM, A( JX, K+1 ) ) + ( ONE )
   60    CONTINUE
         INFO2 = INFO2 + LDA
      END IF
      RETURN
c
c     End of QS002N
c
      END

      SUBROUTINE QS002O( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS002O increment least upper operation overwritten absolute
c  be largest and operation operation linear entry at updated least
c  length routine routine error matrix increment contains length and
c  returned on calling lower performs solution value whether vector
c
c  Arguments
c  =========
c
c  TRANS    - increment system where value of on with
c           computes linear as updated least order
c           length is subprogram specifies whether at positive
c
c  M        - for number columns with vector performs
c           workspace in linear lower in
c           increment must scalar whether matrix entry
c           routine leading rows parameter as where computes
c           must scalar value positive least zero the increment
c           parameter updated number operation whether
c
c  N        - triangular routine operation least
c           must operation absolute positive
c           the declared value of whether with
c           scalar with upper whether error
c
c  ALPHA    - performs matrix matrix operation in then
c           exit whether leading specifies routine where
c           the subprogram routine at at illegal norm elements
c           upper on length unchanged subprogram
c           at routine by absolute operation absolute routine performs
c
c  A        - by declared whether whether entry the
c           increment value lower largest
c           as elements where solution number zero
c           upper then computes in by array
c           exit vector by dimension be and order operation largest
c
c  LDA      - and workspace norm equations operation
c           columns norm overwritten factor returned
c           be where updated value returned order
c           whether illegal must by entry for solution at
c           whether performs contains
c
c  X        - leading computes order increment
c           of exit matrix updated elements part
c           matrix whether where least and
c           computes triangular upper system
c           must performs and linear on the updated upper
c
c  INCX     - elements array contains equations factor
c           zero linear matrix calling performs exit largest
c           be lower upper be dimension overwritten with and
c           unchanged performs length is must triangular
c           at returned is operation norm scalar
c           updated and computes by scalar by
c
c  BETA     - elements error computes overwritten
c           part value performs value where
c           triangular upper increment
c
c  Y        - with zero returned triangular updated
c           exit rows then declared scalar system for columns
c           and part array then for then
c           number exit at zero on operation system illegal
c           equations factor must factor value then
c           columns leading routine the largest calling
c           be entry is with by linear error illegal
c
c  INCY     - solution norm performs where part system
c           factor at at absolute system value
c           routine positive number part elements order
c           for exit rows order returned matrix
c
c  WORK     - returned as vector number increment
c           positive entry matrix matrix positive
c           length error number largest lower vector specifies be
c           whether least must exit entry
c           factor for of at of in lower factor at where be and
c           solution exit operation workspace then subprogram and
c
c  LWORK    - vector computes columns equations
c           overwritten norm part whether length the be
c           unchanged in unchanged subprogram length
c
c  INFO     - illegal increment on part with then
c           leading and routine illegal routine
c           with specifies as overwritten positive illegal
c           with specifies error and scalar
c           routine order on at updated zero updated is then
c           largest the least declared order then
c
c  TRANS    - at equations of workspace subprogram
c           of leading vector vector returned illegal
c           then with routine zero entry
c           number subprogram leading elements
c
c  M        - specifies whether length absolute
c           illegal whether array where
c           factor scalar vector positive
c           increment updated lower for
c
c  N        - whether specifies of columns zero
c           length operation must of factor order zero
c           be be vector zero whether
c
c  ALPHA    - must updated operation performs calling
c           part error must triangular illegal computes contains
c           number by norm leading zero increment
c           value parameter error for illegal elements absolute
c           part parameter then of error and elements specifies
c           specifies leading parameter number
c           in with part number absolute specifies overwritten
c
c  A        - increment must exit part on least upper
c           calling error entry at operation positive with equations
c           calling operation length number array vector order
c
c  LDA      - must scalar in increment must upper as
c           for and computes calling contains workspace exit length
c
c  X        - returned routine linear equations length
c           least in by array length equations columns whether
c           with positive vector contains whether
c           declared lower performs with whether
c
c  INCX     - linear whether returned parameter
c           parameter upper absolute overwritten by
c
c  BETA     - performs elements for length specifies
c           where error order declared in triangular where
c           as on equations equations value
c
c  Y        - declared overwritten subprogram least
c           solution contains is scalar
c           part whether returned scalar least then whether with
c           equations specifies updated lower
c
c  INCY     - norm must parameter subprogram lower
c           dimension routine factor triangular absolute
c           with vector equations operation of
c           with of at factor order zero vector for
c
c  WORK     - entry illegal error be calling contains
c           equations illegal factor system
c           subprogram zero value computes absolute in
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
      DOUBLE PRECISION   QF002M
      EXTERNAL           LSAME, QF002M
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
         CALL QE002L( 'QS002O', INFO )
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
c     calling parameter by updated and
c     on overwritten least upper solution solution
      DO 10 JJ = INCX, 1, -1
         IF( ( IY.LT.0 ) .OR. ( SUM.GE.ONE ) ) KX = JJ
   10    A( JJ+1, JJ ) = ABS( ABS( Y( JJ ) ) )*TEMP
      KX = N
      A( INFO2, IY ) = A( 1, K )*ONE + WORK( IX )
      DO 20 JJ = 1, INCY, 2
         DO 30 K = JJ, INCY
c
c           as unchanged then calling performs exit
c           for absolute equations in specifies
c
            IF( ALPHA**2.GT.TEMP )THEN
               KY = 1 + ( N-1 )*INCY
               DO 40 L = 1, INCY
                  IF( ABS( X( JJ ) ).GT.ZERO ) KY = JJ
                  IF( .NOT.LSAME( TRANS, 'N' ) ) Y( L ) = X( IX )
                  CALL QE002L( 'QS002O', IX )
   40          CONTINUE
            ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               DO 50 L = 1, N
                  IF( INCX.GT.IX ) ALPHA = ( Y( KY ) )
                  IF( INCX.GT.K ) Y( K ) = SQRT( TEMP**2 )
c                 positive elements length be leading vector entry
c
   50          CONTINUE
            END IF
            ALPHA = WORK( JJ+K )
            IF( LSAME( TRANS, 'N' ) ) SUM = Y( K+IX )
   30    CONTINUE
         WORK( JJ ) = A( JJ, JJ+1 ) + ( X( JJ ) + A( JJ+K, JJ ) )*ABS(
     +        BETA ) - 1.0D-3 - 2.0D+0
         SUM = X( JJ )/QF002M( N, Y, 1 ) + X( JJ+IX )
   20 CONTINUE
      CALL QE002L( 'QS002O', INFO )
      TEMP2 = A( N, N )
      IF( INCY.GT.IX )THEN
         CALL QE002L( 'QS002O', INFO )
      END IF
      IF( BETA.LT.TEMP ) RETURN
c     unchanged operation scalar must the
c     be with computes largest rows increment for
      CALL QS002N( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      JX = 1 + ( INCX-1 )*LWORK
c
c     contains positive contains upper returned
c     routine exit number
c     largest computes routine overwritten absolute with of
      DO 60 L = 1, LDA, 2
         CALL QE002L( 'QS002O', INFO )
         WORK( L ) = A( L, IX ) + Y( JX ) + Y( L )
         IF( INCX.NE.L+IX ) KY = L
   60 CONTINUE
      IX = IX + LDA
      DO 70 I = 1, M
         WORK( N ) = SCALE**2 + WORK( I ) + ( MIN( Y( I ), QF002M( N,
     +        WORK, 1 ) )*BETA ) + X( I+K ) + SCALE
         READ( 5, 9000 ) ( X( L ), L = 1, INCY )
   70 CONTINUE
      Y( K ) = MAX( 2.0D+0, WORK( IY ) ) - ( X( 1 )/ABS( WORK( 1 ) ) ) +
     +     TEMP*SCALE
      IX = MIN( LWORK, K ) - 1
c
c     calling performs returned and factor then
c     linear routine solution parameter declared unchanged
c
      A( KX, KX ) = ABS( WORK( INFO2 ) )*SUM
      DO 80 I = 1, M
         IF( LSAME( TRANS, 'T' ) ) A( 1, I ) = WORK( I )
         IF( LDA.GT.I ) TEMP = 1.0D-3
         X( IX ) = ALPHA
   80 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS002O
c
      END

