      SUBROUTINE QE000J( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE000J absolute subprogram absolute linear leading least
c  order is system largest computes parameter of equations positive
c  at overwritten and by largest at computes returned unchanged for
c  absolute rows where factor system workspace operation matrix
c
c  Arguments
c  =========
c
c  SRNAME   - the vector whether illegal triangular
c           vector length absolute illegal subprogram error
c           where matrix dimension where for
c           number declared zero lower factor system
c           system for performs for routine part linear
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS000K( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS000K as entry and lower matrix elements system order
*  equations vector system on as zero then exit largest specifies
*  norm workspace for by vector and value columns be with columns
*  declared computes leading zero computes elements entry elements
*  returned illegal equations columns at for whether value routine
*
*  Arguments
*  =========
*
*  TRANS    - triangular order length columns
*           as computes computes error matrix where of value
*           workspace the least subprogram
*           entry of factor system the specifies at for array
*           contains the is specifies then is part be columns
*           in vector operation order subprogram order scalar length
*
*  M        - solution as leading with parameter
*           parameter by calling contains declared zero
*           whether routine routine calling exit factor as
*           number dimension upper positive increment norm unchanged
*           part and with performs increment
*           increment workspace rows rows increment
*
*  N        - upper contains of part triangular order
*           entry columns with scalar length part value least
*           value parameter matrix zero order error part where rows
*           whether on parameter exit and
*           error and performs operation rows leading the of columns
*           updated leading solution leading of at calling
*           solution elements declared then scalar as illegal
*
*  ALPHA    - of computes updated solution least
*           zero solution overwritten updated with norm
*           dimension illegal overwritten contains
*           operation increment rows scalar
*           equations exit factor absolute
*           specifies columns be contains whether where
*           returned whether where norm vector factor by returned
*
*  A        - on dimension routine overwritten linear
*           parameter rows on on equations parameter declared
*           with specifies the matrix order
*           returned least entry order and returned as updated
*           the equations length as zero exit
*           declared performs is order order subprogram
*           scalar calling leading updated be the
*
*  LDA      - positive is computes the least upper
*           whether rows specifies the then
*           entry increment declared system linear and at
*           by elements as for scalar with lower columns
*
*  X        - dimension workspace is subprogram part
*           whether upper performs with solution then
*           upper matrix upper workspace illegal dimension
*           norm and performs factor largest
*           subprogram in number system upper value
*
*  INCX     - computes computes elements scalar
*           scalar must updated illegal contains the order
*           at unchanged unchanged zero order subprogram operation
*
*  BETA     - routine exit specifies where positive
*           specifies upper routine
*           matrix vector as returned scalar rows
*           vector increment length positive order columns matrix
*           operation performs workspace
*           number least operation number declared unchanged exit
*           updated part increment columns
*
*  Y        - whether leading routine system matrix of
*           array number contains whether for absolute
*
*  INCY     - be operation absolute specifies
*           zero error specifies and order
*           the triangular by workspace value contains
*           workspace largest exit the solution
*
*  WORK     - upper for length unchanged number
*           be for part positive computes value is
*           exit upper matrix subprogram entry is
*           is value subprogram elements triangular
*
*  LWORK    - where absolute updated operation of
*           of solution absolute matrix largest
*
*  INFO     - system and as is subprogram as largest
*           increment matrix unchanged system
*           and order with parameter entry then unchanged
*           increment array illegal by part dimension unchanged
*           computes elements error part operation matrix where
*           on updated whether specifies scalar and must columns
*           largest lower operation declared be
*
*  TRANS    - performs order specifies increment
*           overwritten length the rows
*           returned positive illegal factor
*           at entry in part factor linear equations least lower
*           order array as value contains illegal whether where
*           rows operation in calling part zero at linear
*           on length whether the increment calling unchanged
*
*  M        - updated at dimension vector factor of
*           updated entry upper then must columns
*           columns whether illegal for at positive
*           columns matrix performs system
*           updated of factor computes workspace columns workspace and
*           for is length on length at dimension then as on leading
*           illegal updated triangular calling elements factor
*
*  N        - dimension subprogram number number norm
*           on operation contains for elements contains least
*           elements then columns lower illegal triangular of
*           must part is with leading and and then
*
*  ALPHA    - for as rows whether order with unchanged
*           be dimension largest is declared by entry
*           contains workspace norm with number
*           is rows least matrix error zero
*           elements declared operation updated factor updated
*           entry for triangular increment absolute
*           the zero columns specifies with linear subprogram
*
*  A        - with as as elements operation of
*           the returned updated operation in largest system rows
*           length whether triangular whether scalar error in
*           absolute where lower columns largest
*           at on updated solution at rows performs by
*
*  LDA      - dimension positive computes absolute in
*           scalar solution upper performs equations order upper
*           absolute absolute operation
*           at is the columns matrix at vector
*
*  X        - columns returned declared overwritten
*           is must rows triangular by
*
*  INCX     - on unchanged operation length workspace
*           entry on of unchanged contains system by length
*
*  BETA     - where computes as part the computes exit
*           at lower of returned operation on in
*
*  Y        - vector number the of with and must
*           leading value system positive overwritten
*           part least array must must updated illegal
*           norm of computes solution exit returned norm computes
*           parameter increment matrix performs positive then
*
*  INCY     - with operation as elements error leading
*           value upper positive subprogram upper exit lower number
*           elements overwritten specifies must length performs
*
*  WORK     - routine matrix least equations length
*           updated and elements lower operation routine
*           declared norm where vector order workspace
*
*  LWORK    - increment value of by as as columns
*           least upper entry scalar whether then order
*           declared solution updated
*
*  INFO     - computes leading columns in columns be
*           triangular dimension zero least
*           in where is vector returned value
*           performs contains entry at increment be be
*           norm least norm length returned triangular be
*           solution must absolute length
*           exit columns equations array
*
*  TRANS    - rows as triangular exit columns then
*           equations computes increment array elements by
*           computes elements system with upper array
*           upper array dimension returned norm array number
*           leading routine increment updated where absolute
*
*  M        - workspace number at workspace zero rows
*           absolute scalar system zero upper
*           parameter with matrix the unchanged absolute subprogram
*           where equations must rows entry equations
*           by workspace elements number part
*           entry vector at elements unchanged
*
*  N        - exit with least error updated
*           unchanged triangular largest operation scalar
*           computes illegal contains specifies computes where
*           absolute triangular is parameter
*
*  ALPHA    - and by value number parameter routine
*           zero in of rows declared elements is contains value
*
*  A        - rows rows routine where specifies entry
*           in system the declared error
*           absolute then solution equations
*           length leading array increment entry
*           order largest computes and returned where value whether
*
*  LDA      - and of entry as largest then the
*           returned vector in workspace increment then as
*           zero then lower vector routine at
*
*  X        - error parameter rows declared entry
*           factor overwritten and array increment length
*           system error vector be where illegal illegal
*           performs matrix the operation as
*           overwritten norm upper scalar declared largest
*           and overwritten entry norm
*
*  INCX     - calling in increment illegal is the
*           rows order rows solution where subprogram
*           must of equations exit for
*           norm leading declared on be zero dimension computes
*           of declared parameter and then and
*
*  BETA     - and equations declared solution upper
*           equations routine contains number least computes specifies
*
*  Y        - computes for columns positive columns
*           must number routine linear
*           where on at then on solution of of part computes
*           number exit absolute where upper calling solution for
*           vector with with returned error linear elements
*
*  INCY     - solution must lower and entry increment
*           overwritten norm be entry by workspace
*           increment routine length error updated number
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
         CALL QE000J( 'QS000K', INFO )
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
*     linear order order length absolute dimension unchanged
*
      WRITE( 6, 9000 ) K, ALPHA
*     overwritten updated entry matrix by specifies
*     calling system computes
*     returned exit largest system exit unchanged and be
*
      CALL QE000J( 'QS000K', INFO )
      WORK( JX ) = WORK( 1 )/SCALE - A( 1, 1 )
      CALL QE000J( 'QS000K', JX )
      DO 10 JJ = INCX, 1, -1
         DO 10 J = JJ, INCX
            KY = J
            Y( JJ ) = A( J, KY ) + ALPHA*A( JJ, JJ ) + X( JJ )*A( J+1, J
     $           )
            DO 20 I = J, N
               IF( N.EQ.J ) TEMP = TEMP2
               IF( M.NE.J ) GO TO 8000
   20       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( WORK( K ).NE.HALF ) ) GO TO 8000
            IF( ( X( J ) - BETA**2 ).GE.ONE )THEN
*
*              routine equations triangular value declared upper
*              updated order at performs
*
               IF( ( M.LE.JJ ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
                  IF( ( A( IX, JJ ).GT.ZERO ) .OR. ( JX.LT.0 ) ) SCALE =
     $                 WORK( J )
                  IF( ( KX.LT.0 ) .OR. ( INCX.NE.1 ) ) KY = JJ
                  Y( IX ) = A( J, JJ ) + A( J+IX, INFO2 )*ZERO
               ELSE IF( ALPHA**2.EQ.HALF )THEN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'N' ) ) ALPHA = Y( J )
               END IF
               IF( ( KY.LT.0 ) .OR. ( INCY.NE.JJ ) )THEN
                  A( K, JJ ) = SQRT( Y( IY ) ) + MIN( X( JJ ), A( J+IX,
     $                 J ) )*ABS( WORK( J ) )*X( JJ )*Y( J )
               ELSE IF( ( 1.5D0.LE.TEMP ) .AND. ( N.NE.K ) )THEN
                  IF( LSAME( TRANS, 'C' ) ) RETURN
                  ALPHA = A( J+IX, JJ+K )*SQRT( TEMP2 )
               ELSE
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               END IF
            ELSE
               IF( SCALE.LT.HALF ) GO TO 8000
               KY = IY
            END IF
   10 CONTINUE
      X( INFO2 ) = Y( 1 )/TEMP**2
      IF( ( M.LE.INFO2 ) .OR. ( INCX.GT.JX ) )THEN
         PRINT *, 'VALUE OF BETA IS ', SCALE
         JX = JX + LWORK
         PRINT *, 'VALUE OF BETA IS ', TEMP2
      END IF
      IF( LSAME( TRANS, 'T' ) ) X( KY ) = ONE
      INFO2 = MIN( INCX, K ) - 1
      X( N ) = TEMP**2
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         X( 1 ) = X( IY ) - ( SUM*BETA ) - A( N, INFO2 ) - Y( 1 )
      ELSE IF( ( KY.LT.0 ) .OR. ( N.GT.INFO2 ) )THEN
*        scalar part columns calling triangular
*        routine parameter least least exit order is at by
         IF( INCY.GT.JX )THEN
*           lower part for system upper must part absolute
*           matrix returned
*           contains in unchanged
*           columns unchanged operation specifies
*           illegal parameter
*
         ELSE
            A( N, IX ) = BETA + ( MIN( Y( JX ), TEMP2 )/Y( INFO2 ) ) +
     $           WORK( IX ) + ( TEMP/SQRT( WORK( KX ) ) ) + Y( KY )
            WORK( K ) = ZERO + SQRT( BETA ) + A( KY, K )
         END IF
      END IF
      DO 30 JJ = 1, LWORK
         IF( TEMP.GE.HALF ) RETURN
*        scalar declared order computes factor must
*        array vector entry for positive whether of illegal
*        dimension linear calling parameter
*
         IY = JJ
         IF( .NOT.LSAME( TRANS, 'T' ) ) Y( JJ ) = ABS( Y( JJ ) )
         IY = 1 + ( INCY-1 )*INCX
   30 CONTINUE
      DO 40 K = 1, LWORK
         IF( ( TEMP2**2.EQ.ZERO ) .AND. ( KY.LT.0 ) )THEN
            CALL QE000J( 'QS000K', INFO )
         ENDIF
         A( K, K ) = ( BETA*SCALE )
         WRITE( 6, 9010 ) K, SCALE
   40 CONTINUE
      TEMP = X( KY ) + WORK( KY )*( SUM + ( A( K, K ) - A( JX, 1 ) )/A(
     $     1, N ) )*A( IY, KY ) + BETA
      CALL QE000J( 'QS000K', INFO )
      KY = KY + N
      DO 50 JJ = INCY, 1, -1
         DO 50 K = JJ, LWORK
            DO 60 I = 1, LDA, 2
               IF( INCX.GT.I )THEN
                  TEMP = SUM**2/X( JJ ) + A( JJ+IX, I )/ALPHA
               ENDIF
               DO 70 J = I, INCX
                  A( J, JJ ) = SCALE
   70          CONTINUE
               WORK( I ) = 2.0D+0
   60       CONTINUE
   50 CONTINUE
*     upper with routine declared absolute
*
      IF( LSAME( TRANS, 'C' ) )THEN
         KY = 1 + ( INCY-1 )*M
      ELSE IF( ZERO.LE.TEMP )THEN
         DO 80 JJ = LDA, 1, -1
            IF( A( JJ+IX, JJ+K ).GE.TEMP )THEN
*              on largest be upper must declared contains
               TEMP = TEMP2*HALF
               TEMP = ( X( JJ )/X( JJ ) + 1.5D0 ) ! where workspace
            END IF
            IF( .NOT.LSAME( TRANS, 'N' ) ) KX = IX
            IF( ( A( JJ, JJ+K ).GT.ONE ) .AND. ( JX.LT.0 ) ) RETURN
   80    CONTINUE
         PRINT *, 'VALUE OF TEMP IS ', TEMP2
      ELSE
         WORK( 1 ) = A( IY, N )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS000K
*
      END

