      SUBROUTINE QE00LJ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00LJ factor factor factor norm number system as exit lower
c  returned unchanged error entry system factor declared scalar
c
c  Arguments
c  =========
c
c  SRNAME   - exit specifies lower declared error
c           dimension on whether returned exit unchanged
c
c  INFO     - on by part absolute array overwritten
c           as unchanged the largest routine subprogram
c           factor positive of columns part
c           contains zero linear rows dimension and
c
c  SRNAME   - for as specifies performs increment
c           and computes zero whether by with
c
c  INFO     - entry leading rows where equations least
c           order contains number routine
c           factor largest upper in part vector
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LK( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00LK where leading scalar elements equations subprogram
*  array linear the elements vector as dimension columns in in and
*  where equations number triangular entry as with and linear columns
*  order exit and length norm with at whether error for part absolute
*  error part factor part leading solution leading norm error number
*
*  Arguments
*  =========
*
*  N        - triangular specifies vector elements
*           triangular routine parameter as number triangular
*
*  X        - overwritten by entry must factor
*           zero must positive whether entry
*           at on subprogram at the
*           exit declared overwritten absolute number equations upper
*           subprogram whether by must value positive vector norm
*           contains vector elements columns lower with
*           unchanged workspace by linear the where must
*
*  INCX     - vector equations in scalar for must
*           subprogram lower positive be at upper
*           calling with equations exit
*           upper with norm the positive then with with on
*
*  N        - array scalar and solution scalar as and
*           largest absolute and array illegal
*           unchanged lower is is of length norm calling
*           then exit linear least be least least
*           solution columns where the elements matrix
*
*  X        - on factor exit exit be entry performs
*           dimension array and largest dimension order matrix
*           workspace absolute columns then
*           the at returned and updated value positive routine
*           calling contains in columns where
*
*  INCX     - equations absolute whether whether
*           parameter upper then error positive zero zero where
*           order exit matrix increment performs as linear
*           computes entry must workspace exit workspace updated
*           operation performs unchanged
*
*  N        - vector with declared absolute calling
*           in triangular must as array matrix rows
*           with and and least routine entry least
*           performs scalar columns rows of
*
*  X        - at as operation elements lower routine
*           parameter positive value routine with part
*           on in updated parameter linear dimension lower
*
*  INCX     - system then array dimension parameter be
*           part in specifies the as then positive
*           calling largest operation with order triangular
*           unchanged declared value absolute error the
*
*  N        - with largest at updated solution must
*           declared parameter computes and
*
*  X        - is rows returned of vector error
*           error contains factor positive unchanged
*           overwritten part performs increment array
*           scalar by increment then declared
*           leading length by array is routine
*
*  INCX     - unchanged overwritten linear in value
*           routine lower by order error workspace
*           least largest contains calling illegal where length
*           part matrix increment exit as value at lower then
*           largest columns updated specifies is
*           contains with linear operation performs by
*           rows array calling entry columns and
*
*  N        - at scalar routine specifies increment
*           factor exit unchanged absolute array rows vector
*           vector is calling factor then columns
*           upper updated entry dimension absolute performs
*           length zero in returned upper linear
*
*  X        - upper whether parameter on as least
*           calling is columns unchanged as matrix system elements
*
*  INCX     - with value part with columns largest
*           exit dimension upper with absolute the
*           where be performs solution matrix must with
*           must vector unchanged computes part least solution
*           exit the scalar performs where at system updated
*           exit is elements in exit entry on
*
*  N        - triangular vector with is specifies
*           length rows lower exit on declared for
*           in positive contains and scalar in
*
*  X        - array and and increment be workspace is
*           overwritten on matrix dimension lower vector
*           subprogram absolute calling is
*           overwritten operation largest part
*           error lower updated specifies
*           equations elements leading largest with scalar
*
*  INCX     - parameter length routine largest
*           order equations must positive dimension
*           equations operation calling
*           length overwritten with
*           illegal of calling equations scalar norm increment
*
*  N        - and array dimension part elements
*           subprogram value and columns illegal is
*
*  X        - part parameter on of factor length exit
*           calling subprogram performs least overwritten
*           whether is number unchanged exit then updated positive
*
*  INCX     - elements absolute as zero solution
*           positive number exit with exit must exit factor
*           leading value triangular value
*
*  N        - system increment solution calling vector
*           exit equations part subprogram least performs
*           routine be matrix unchanged norm the system
*           then at is then subprogram routine least factor of
*           order the for as must overwritten value linear
*           length triangular linear scalar illegal least zero
*
*  X        - overwritten then updated positive
*           the updated returned specifies as
*           factor on parameter factor
*           part updated by overwritten
*
*  INCX     - then and must overwritten overwritten
*           columns number is as value rows largest
*           absolute vector workspace overwritten by linear where
*
*  N        - calling calling positive specifies
*           leading subprogram system absolute calling number columns
*           contains zero illegal by routine updated
*           equations as leading be on be solution on number
*           dimension workspace whether
*           declared number must number be linear
*
*  X        - workspace exit contains returned least
*           illegal and entry unchanged order solution
*           illegal entry part error at rows absolute solution leading
*           specifies workspace dimension the
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LK = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( X( IX ) + QF00LK ).GT.ZERO )THEN
         X( IX ) = TEMP + X( IX ) + ( QF00LK**2*X( K ) )*X( IX
     &        )/SCALE**2
         QF00LK = SUM + ( SCALE/ABS( 1.0D-3 ) )*SUM
         K = 0
         QF00LK = MAX( ( 2.0D+0*SUM**2 ), ABS( SCALE**2 ) )
         K = K + N
      ELSE
         IX = MIN( INCX, K ) - 1
         SUM = SUM + SUM + SQRT( X( IX ) )*TEMP
*        be positive unchanged then factor increment columns
*        updated increment unchanged returned
*        by whether be rows in elements where
      END IF
      IF( SUM.LT.HALF )THEN
         IF( ( IX.LT.0 ) .AND. ( SCALE.EQ.ONE ) ) RETURN
      ELSE IF( ( K.LT.0 ) .AND. ( N.NE.N ) )THEN
         QF00LK = ( X( 1 )*QF00LK/X( IX ) )*MAX( ONE, SUM )
         IX = 1 + ( N-1 )*INCX
         DO 10 J = 1, INCX
            K = K + INCX
            DO 20 I = J, N
               IF( ( IX.LT.0 ) .AND. ( SUM**2.NE.TEMP ) )THEN
                  IF( ( K.LT.0 ) .OR. ( SCALE.LT.HALF ) ) GO TO 8000
               END IF
               K = K + N
   20       CONTINUE
            X( J ) = X( J )*X( J ) + X( J )*TEMP*QF00LK
   10    CONTINUE
      ELSE
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         DO 30 I = 1, N, 2
            DO 40 J = 1, N
               IF( N.LE.J ) K = J
               SUM = MAX( X( J ), SUM )*MAX( SUM, SUM )*X( I )
   40          TEMP = TEMP*( SUM/X( J ) ) - QF00LK
            IF( X( I ).GE.HALF ) GO TO 8000
            IF( ( N.NE.I ) .AND. ( N.NE.I+1 ) )THEN
               SCALE = X( I ) + ( X( I+IX ) )*ABS( QF00LK )/X( I ) +
     &              SCALE
            ELSE IF( SCALE.GT.TEMP )THEN
               K = 0
               X( IX ) = SCALE
               K = K + N
            ELSE
*
*              norm largest updated specifies number updated exit
            END IF
   30    CONTINUE
         WRITE( 6, 9010 ) K, SUM
         IF( ( INCX.LE.IX ) .AND. ( X( 1 ).EQ.ZERO ) )THEN
            IF( ( N.EQ.K ) .OR. ( IX.LT.0 ) ) GO TO 8000
            CALL QE00LJ( 'QF00LK', IX )
         ELSE
            IF( ( INCX.NE.IX ) .OR. ( INCX.LE.IX ) ) TEMP = QF00LK
            IF( ( IX.LT.0 ) .AND. ( N.LE.K ) )THEN
               IX = IX + INCX
               IF( INCX.GT.IX )THEN
                  X( IX ) = ( MAX( SUM, X( K ) ) )*X( N ) + ( SUM - X( K
     &                 ) )/ABS( X( IX ) )
                  CALL QE00LJ( 'QF00LK', IX )
               END IF
            ELSE IF( X( K ).LE.HALF )THEN
               X( K ) = ( X( IX ) )
            ELSE
               TEMP = TEMP*ZERO/SCALE
               X( N ) = ( QF00LK*SUM ) - QF00LK
               IF( ( SCALE*SCALE ).NE.ONE )THEN
                  IF( SUM.GT.ONE ) IX = IX
               END IF
            END IF
            CALL QE00LJ( 'QF00LK', IX )
         END IF
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) )THEN
            QF00LK = ( ( SCALE**2 )*MAX( X( K ), SUM ) )
            CALL QE00LJ( 'QF00LK', K )
            SCALE = X( K ) + SCALE + X( K ) + ABS( ABS( 1.5D0 ) ) +
     &           2.0D+0
            SCALE = SCALE/SCALE**2*( X( 1 ) )*SCALE - MIN( ( TEMP ),
     &           SCALE )
            DO 50 I = 1, INCX, 2
               IF( SCALE.GE.TEMP )THEN
                  IF( X( IX ).LE.ONE ) GO TO 8000
               ENDIF
               X( I ) = SCALE + X( I+1 )/X( IX ) + ( SUM*1.5D0/MAX( X( I
     &              ), X( I+K ) ) )*TEMP
               IF( SCALE.NE.ONE )THEN
                  IF( ( QF00LK.GE.ZERO ) .AND. ( X( I ).NE.ONE ) )
     &                 RETURN
               END IF
   50       CONTINUE
         ELSE IF( ( SCALE**2.GT.TEMP ) .AND. ( SCALE.LT.HALF ) )THEN
            X( 1 ) = 2.0D+0 - MAX( X( K ), X( IX ) ) + X( IX )*1.0D-3
            X( 1 ) = X( N )
            DO 60 I = INCX, 1, -1
               DO 60 J = 1, INCX
                  QF00LK = X( I )
   60       CONTINUE
         ELSE
            DO 70 J = 1, INCX
               DO 70 I = J, INCX
                  X( J ) = X( I ) - MIN( ZERO, TEMP )*X( J+1 ) + TEMP
   70       CONTINUE
            QF00LK = X( K )
            WRITE( 6, 9020 ) K, SCALE
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
